#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

struct AssetRefSpriteData {
  AssetReference assetRef;
  Sprite* sprite = nullptr;

  RECORD(FIELDS(assetRef, sprite))
};

/// Answers requests for the icon that stands for a template.
class AssetRefIconContainer : public Component {
  void OnEnable() override;
  Sprite* IconOf(const AssetReference& assetReference) const;

  std::vector<AssetRefSpriteData> _assetRefSpriteDatas;
  SpriteReturnAssetRefEventChannelSO* _onAssetRefSpriteRequested = nullptr;

  REFLECT(AssetRefIconContainer, Component, FIELDS(_assetRefSpriteDatas, _onAssetRefSpriteRequested))
};

}  // namespace Trevanik::TKUtility
