#include "framework/identity/Identity.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::TKUtility {

void IdentifiedAsset::Validate(ContentCheck& check) const { check.RequireUnique(GuidKind(), "_guid", Guid()); }

std::string IDSO::GuidKind() const { return ShortName(typeid(*this)) + " GUID"; }

}  // namespace Trevanik::TKUtility
