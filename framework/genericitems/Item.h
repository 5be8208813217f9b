#pragma once

#include "framework/Framework.h"

// A general-purpose item library for storages and buyables. It shares some names, and nothing else, with
// InventorySystem.
namespace Trevanik::ItemSystem {

// Kinds of item and of slot, told apart by identity.
class ItemTypeSO : public Asset {};
class ResourceItemTypeSO : public ItemTypeSO {};
class EquippableItemTypeSO : public ItemTypeSO {};
class ItemSlotTypeSO : public Asset {};
class EquippableItemSlotTypeSO : public ItemSlotTypeSO {};
class ArmorItemSlotTypeSO : public ItemSlotTypeSO {};

/// What an item is.
struct ItemInfo {
  std::string id;
  std::string name;
  std::string description;
  Handle<Sprite> icon;
  Handle<ItemTypeSO> itemType;
  Handle<ItemSlotTypeSO> itemSlotType;

  RECORD(FIELDS(id, name, description, icon, itemType, itemSlotType))
};

/// What can be done with an item.
struct ItemConvenienceInfo {
  bool useable = false;
  bool droppable = false;
  bool stackable = false;
  int maxStack = 1;

  RECORD(FIELDS(useable, droppable, stackable, maxStack))
};

/// Anything that slots and storages hold. They match items by identity.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual const std::string& ID() const = 0;
  virtual int Level() const = 0;
  virtual const ItemInfo& Info() const = 0;
  virtual const ItemConvenienceInfo& ConvenienceInfo() const = 0;
};

/// How up to `stackCount` of an item look on the ground.
struct DropObjectData {
  int stackCount = 0;
  AssetReference dropObject;

  RECORD(FIELDS(stackCount, dropObject))
};

/// An item that is authored as an asset.
/// Not InventorySystem::ItemSO (framework/items/ItemSO.h), the owned items that inventories and shops hold.
class ItemSO : public Asset, public IItem {
 public:
  static ItemSO* GetFromID(std::string_view id);
  static std::vector<ItemSO*> GetFromType(const ItemTypeSO* itemType);

  const std::string& ID() const override { return info.id; }
  int Level() const override { return GetLevel(); }
  const ItemInfo& Info() const override { return info; }
  const ItemConvenienceInfo& ConvenienceInfo() const override { return convenienceInfo; }
  bool Stackable() const { return convenienceInfo.stackable; }

  /// Empty when no entry is large enough.
  virtual AssetReference GetDropObject(int stackCount) const;
  virtual bool AmIBetter(const IItem& other) const = 0;
  virtual int GetLevel() const = 0;

 protected:
  void OnLoaded() override;

 private:
  ItemInfo info;
  ItemConvenienceInfo convenienceInfo;
  std::vector<DropObjectData> dropObjectDatas;

  REFLECT(ItemSO, Asset, FIELDS(info, convenienceInfo, dropObjectDatas))
};

/// A raw material, which has no levels.
class ResourceItemSO : public ItemSO {};

class SimpleResourceItemSO : public ResourceItemSO {
 public:
  bool AmIBetter(const IItem& other) const override { return other.Level() < GetLevel(); }
  int GetLevel() const override { return 0; }
};

/// A number of one item, and the line that tells the player of it.
struct ItemAndCount {
  ItemSO* item = nullptr;
  std::string notificationText;
  int count = 0;

  RECORD(FIELDS(item, notificationText, count))
};

/// What an object on the ground yields.
class ItemLootDetail : public Component {
 public:
  ItemSO* item = nullptr;
  int stackCount = 1;

  REFLECT(ItemLootDetail, Component, FIELDS(item, stackCount))
};

}  // namespace Trevanik::ItemSystem
