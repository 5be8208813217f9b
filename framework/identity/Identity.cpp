#include "framework/identity/Identity.h"

#include "engine/content/ContentCheck.h"
#include "engine/core/Text.h"

namespace Trevanik::TKUtility {
namespace {

/// Apart from the gameplay stream, so that naming an asset changes no fight.
struct IdStream : RandomStream {
  IdStream() : RandomStream(~Runtime::Current().seed) {}
};

}  // namespace

void EnsureId(std::string& id) {
  if (!Trimmed(id).empty()) return;
  const uint64_t high = PerRun<IdStream>().Next();
  const uint64_t low = PerRun<IdStream>().Next();
  id = fmt::format("{:016x}{:016x}", high, low);
  for (const size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
}

void IdentifiedAsset::Validate(ContentCheck& check) const { check.RequireUnique(GuidKind(), "_guid", Guid()); }

std::string IDSO::GuidKind() const { return ShortName(typeid(*this)) + " GUID"; }

}  // namespace Trevanik::TKUtility
