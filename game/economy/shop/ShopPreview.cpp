#include "game/economy/shop/ShopPreview.h"

#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/WeaponPools.h"
#include "game/economy/equipment/WearableItemSO.h"

namespace Trevanik::Kestrum::Caching {

void ShopBodyController::SetLook(const UnitLookTypeSO& unitLookType) const {
  _skinnedMeshRenderer->model = unitLookType.setMesh;
  _skinnedMeshRenderer->colors = unitLookType.setMaterials;
  _skinnedMeshRenderer->hidden = unitLookType.hiddenGroups;
}

void ShopBodyController::Release() {
  object().SetActive(false);
  transform().SetParent(_parent, Keep::Local);
}

void ShopPreviewObjectBringer::OnEnable() {
  Listen(_onICachedPreviewObjectRequestedByItem, &ShopPreviewObjectBringer::OnICachedPreviewObjectRequestedByItem);
}

ICachedPreviewObject* ShopPreviewObjectBringer::OnICachedPreviewObjectRequestedByItem(ItemSO* item) const {
  if (item->templateRef.IsSet()) return _itemWeaponPoolContainer->OnWeaponRequestedByItem(item);
  const auto* outfit = dynamic_cast<const Inventory::WearableItemSO*>(item);
  if (!outfit || !outfit->unitLookType) return nullptr;
  _shopBodyBringer->shopBodyController->SetLook(*outfit->unitLookType);
  return _shopBodyBringer->shopBodyController;
}

}  // namespace Trevanik::Kestrum::Caching

namespace Trevanik::Kestrum::Shop {

void ShopPreviewMouseRotate::ResetRotation() {
  if (!std::exchange(init, true)) transform().SetLocalEuler(_initialRotation);
}

void ShopPreviewMouseRotate::Update() {
  if (!_isTouching) return Turn(autoRotateSpeed * Time::Delta());
  _isTouching = Input::PointerHeld();
  if (_isTouching) Turn(-Input::Touches().front().delta.x * rotSpeed * kDegToRad);
}

void ShopPreviewMouseRotate::Turn(float degrees) const {
  transform().SetLocalEuler(transform().LocalEuler() + kUp * degrees);
}

void ShopPreviewController::Setup(const ShopItemData& shopItemData) {
  itemNameText->text = shopItemData.item->displayName;
  _shopPreviewMouseRotate->ResetRotation();
  ICachedPreviewObject* next = _onICachedPreviewObjectRequestedByItem->RaiseEvent(shopItemData.item);
  if (!next) return;
  ReleasePreviewObject();
  _previewObject = next;

  // A gun's origin is its grip: it is shifted to turn about its middle, and lowered onto the pedestal. The mannequin
  // is drawn to stand on it already.
  SceneObject& shown = next->GO();
  const Vec3 size = shopItemData.item->shopPreviewSize;
  Vec3 place{0};
  const auto* renderer = shown.GetComponent<MeshRenderer>();
  if (renderer && renderer->GetMesh()) {
    const Bounds& bounds = renderer->GetMesh()->bounds;
    place = -bounds.Center() * size;
    if (_pedestal) place.y = SeatHeight() - bounds.min.y * size.y;
  }
  shown.transform().SetParent(previewSpawnParent, Keep::Local);
  shown.transform().SetLocalPose(place, kNoRotation);
  shown.transform().SetLocalScale(size);
  shown.SetActive(true);
}

float ShopPreviewController::SeatHeight() const {
  // Taken through the turntable, which only ever turns about the upright, rather than through the spawn point, which
  // may be part way through the swell with which a new item appears.
  const Transform& turntable = _shopPreviewMouseRotate->transform();
  return turntable.InverseTransformPoint(_pedestal->Position()).y;
}

void ShopPreviewController::ReleasePreviewObject() {
  if (_previewObject) std::exchange(_previewObject, nullptr)->Release();
}

}  // namespace Trevanik::Kestrum::Shop
