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

  // A gun's origin is its grip: it is shifted to turn about its middle.
  SceneObject& shown = next->GO();
  const auto* renderer = shown.GetComponent<MeshRenderer>();
  const Vec3 middle = renderer && renderer->GetMesh() ? renderer->GetMesh()->bounds.Center() : Vec3(0);
  shown.transform().SetParent(previewSpawnParent, Keep::Local);
  shown.transform().SetLocalPose(-middle * shopItemData.item->shopPreviewSize, kNoRotation);
  shown.transform().SetLocalScale(shopItemData.item->shopPreviewSize);
  shown.SetActive(true);
}

void ShopPreviewController::ReleasePreviewObject() {
  if (_previewObject) std::exchange(_previewObject, nullptr)->Release();
}

}  // namespace Trevanik::Kestrum::Shop
