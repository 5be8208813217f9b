#pragma once

#include "engine/animation/Animator.h"
#include "framework/genericitems/Item.h"
#include "framework/stats/StatBonuses.h"
#include "framework/stats/StatContainer.h"

namespace Trevanik::ItemSystem {

/// An item that is shown on its owner and modifies the owner's stats of the family T. Its durability is the asset's,
/// and so shared by all who own it.
template <class T>
class EquippableItemSO : public ItemSO {
 public:
  using Bonuses = std::vector<StatTypeBonusData<T>>;

  int GetLevel() const override { return level; }

  int Durability() const { return durability; }
  bool HaveDurability() const { return unlimitedDurability || durability > 0; }
  /// Ignores 0 and less: nothing wears out entirely.
  void SetDurability(int value) {
    if (!unlimitedDurability && value > 0) durability = value;
  }
  void ReduceFromDurability(int amount) { SetDurability(TruncateToInt(static_cast<double>(durability) - amount)); }
  void Repair() { SetDurability(maxDurability); }

  /// The animator may be null.
  virtual void Equip(Transform* parent, Animator* animator, SceneObject* /*player*/,
                     IStatContainer<T>& ownerStatContainer) {
    if (!HaveDurability()) {
      return Log::Warning("SILAHIN GİYİLEBİLMESİ İÇİN DURABILITY 0'DAN FAZLA OLMALIDIR.{}", Name());
    }
    equippedObject = &equippedObjectGO.Instantiate(parent);
    if (animator) animator->SetController(animatorOverride);
    for (const StatTypeModifierData<T>& entry : _statModifiers) {
      if (Stat* stat = ownerStatContainer.GetStat(entry.statType)) stat->AddModifier({entry.modifier, &entry});
    }
  }

  virtual void Remove(IStatContainer<T>& ownerStatContainer) {
    for (const StatTypeModifierData<T>& entry : _statModifiers) ownerStatContainer.RemoveModifiersFromSource(&entry);
  }

  Bonuses GetItemBonuses() const { return Bonuses(_statModifiers.begin(), _statModifiers.end()); }
  /// What `target` gives over this item; without a target, what this item gives.
  Bonuses CompareMe(const EquippableItemSO* target) const {
    return target ? StatTypeComparer<T>{GetItemBonuses(), target->GetItemBonuses()}.Compare() : GetItemBonuses();
  }

  Handle<SceneObject> equippedObject;  ///< Made by the latest Equip.

 protected:
  void OnLoaded() override {
    ItemSO::OnLoaded();
    Repair();
  }

 private:
  int level = 1;
  AssetReference equippedObjectGO;
  bool unlimitedDurability = false;
  int maxDurability = 20;
  int durability = 0;
  Handle<AnimatorController> animatorOverride;
  std::vector<StatTypeModifierData<T>> _statModifiers;

  REFLECT(EquippableItemSO, ItemSO,
          FIELDS(level, equippedObjectGO, unlimitedDurability, maxDurability, durability, animatorOverride,
                 _statModifiers))
};

}  // namespace Trevanik::ItemSystem
