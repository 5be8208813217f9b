/*
 * Listens for sprite requests from OnEnable on and answers with the first entry whose reference
 * matches, or null for an unset or unlisted reference.
 */
#include "framework/utility/AssetRefIconContainer.h"

namespace Trevanik::TKUtility {

void AssetRefIconContainer::OnEnable() { Listen(_onAssetRefSpriteRequested, &AssetRefIconContainer::IconOf); }

Sprite* AssetRefIconContainer::IconOf(const AssetReference& assetReference) const {
  if (!assetReference.IsSet()) return nullptr;
  for (const AssetRefSpriteData& entry : _assetRefSpriteDatas) {
    if (entry.assetRef == assetReference) return entry.sprite;
  }
  return nullptr;
}

}  // namespace Trevanik::TKUtility
