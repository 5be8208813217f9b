#include "framework/identity/Identity.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::TKUtility {

void IdentifiedAsset::Validate(ContentCheck& check) const {
  check.Require(!_guid.empty(), "_guid", "a GUID");
  if (!_guid.empty()) check.RequireUnique(GuidKind(), "_guid", _guid);
}

std::string IDSO::GuidKind() const { return ShortName(typeid(*this)) + " GUID"; }

}  // namespace Trevanik::TKUtility
