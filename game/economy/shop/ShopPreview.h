#pragma once

#include "framework/startup/LoadCommand.h"
#include "game/economy/shop/ShopData.h"
#include "game/level/util/ICachedPreviewObject.h"

namespace Engine {
class SkinnedMeshRenderer;
class Text;
}  // namespace Engine

namespace Trevanik::Kestrum::Weapons {
class ItemWeaponPoolContainer;
}

namespace Trevanik::Kestrum::Caching {

REQUEST_CHANNEL(ICachedPreviewObjectReturnByItemEventChannelSO, ICachedPreviewObject*, ItemSO*);

/// The one mannequin that shows every outfit.
class ShopBodyController : public Component, public ICachedPreviewObject {
 public:
  void SetLook(const UnitLookTypeSO& unitLookType) const;
  SceneObject& GO() const override { return object(); }
  void Release() override;

 private:
  Handle<SkinnedMeshRenderer> _skinnedMeshRenderer;
  Handle<Transform> _parent;  ///< Where it waits.

  REFLECT(ShopBodyController, Component, FIELDS(_skinnedMeshRenderer, _parent))
};

/// The start-up step that holds the mannequin.
class ShopBodyBringer : public LoadCommandABS {
 public:
  ShopBodyBringer() : LoadCommandABS(10) {}
  void Execute(ILoadCommandExecuter&) override { Complete(); }

  Handle<ShopBodyController> shopBodyController;

  REFLECT(ShopBodyBringer, LoadCommandABS, FIELDS(shopBodyController))
};

/// Answers with a real weapon from its pool, or with the mannequin in an outfit.
class ShopPreviewObjectBringer : public Component {
 private:
  void OnEnable() override;
  ICachedPreviewObject* OnICachedPreviewObjectRequestedByItem(ItemSO* item) const;

  Handle<ItemWeaponPoolContainer> _itemWeaponPoolContainer;
  Handle<ShopBodyBringer> _shopBodyBringer;
  ICachedPreviewObjectReturnByItemEventChannelSO* _onICachedPreviewObjectRequestedByItem = nullptr;

  REFLECT(ShopPreviewObjectBringer, Component,
          FIELDS(_itemWeaponPoolContainer, _shopBodyBringer, _onICachedPreviewObjectRequestedByItem))
};

}  // namespace Trevanik::Kestrum::Caching

namespace Trevanik::Kestrum::Shop {

/// Turns its object slowly, or with the finger that pressed the preview.
class ShopPreviewMouseRotate : public Component {
 public:
  /// Only the first call does anything.
  void ResetRotation();
  void OnTouch() { _isTouching = true; }

 private:
  void Update() override;
  void Turn(float degrees) const;

  float autoRotateSpeed = 10;  ///< Degrees a second.
  float rotSpeed = 20;
  Vec3 _initialRotation{0};
  bool _isTouching = false;
  bool init = false;

  REFLECT(ShopPreviewMouseRotate, Component, FIELDS(autoRotateSpeed, rotSpeed, _initialRotation), METHODS(OnTouch))
};

/// Borrows the selected item's model, and shows it with its name.
class ShopPreviewController : public Component {
 public:
  void Setup(const ShopItemData& shopItemData);
  void ReleasePreviewObject();

 private:
  /// The height at which a gun's lowest point rests, in the turntable's frame.
  float SeatHeight() const;

  Handle<Text> itemNameText;
  Handle<Transform> previewSpawnParent;
  Handle<ShopPreviewMouseRotate> _shopPreviewMouseRotate;
  /// The middle of the top of what the preview stands on; none leaves a gun turning about the spawn point.
  Handle<Transform> _pedestal;
  Caching::ICachedPreviewObjectReturnByItemEventChannelSO* _onICachedPreviewObjectRequestedByItem = nullptr;
  Handle<ICachedPreviewObject> _previewObject;

  REFLECT(ShopPreviewController, Component,
          FIELDS(itemNameText, previewSpawnParent, _shopPreviewMouseRotate, _pedestal,
                 _onICachedPreviewObjectRequestedByItem))
};

}  // namespace Trevanik::Kestrum::Shop
