#pragma once

#include "game/level/units/Unit.h"
#include "game/level/units/UnitBody.h"

namespace Trevanik::Kestrum::Units {

/// Makes units of one template on demand and keeps the released ones. A unit is set up once, when it is made.
class UnitPoolBase : public Component {
 public:
  void Validate(ContentCheck& check) const override;

 protected:
  void Awake() override;
  virtual void OnUnitReleaseToPool(Unit& /*unit*/) {}

  ObjectPool<Unit> _pool;

 private:
  Unit* CreateUnit();

  AssetReference unitRef;
  int _maxPoolCapacity = 100;

  REFLECT(UnitPoolBase, Component, FIELDS(unitRef, _maxPoolCapacity))
};

/// `class DroneUnitPool : public UnitPool<DroneUnit> {};`
template <class T>
class UnitPool : public UnitPoolBase {
 public:
  T* GetUnit() { return dynamic_cast<T*>(_pool.Get()); }
};

/// Makes bodies of one template on demand; released ones wait, inactive, under `parentOfBodies`.
class UnitBodyPoolBase : public Component {
 public:
  void ReleaseBody(IUnitBody* body) { _pool.Release(body); }
  void Validate(ContentCheck& check) const override;

 protected:
  void Awake() override;
  /// A body that has been set up with this pool.
  IUnitBody* TakeBody();

 private:
  Handle<Transform> parentOfBodies;  ///< The pool's own object when unset.
  AssetReference bodyRef;
  int _maxPoolCapacity = 100;
  BodyPool _pool;

  REFLECT(UnitBodyPoolBase, Component, FIELDS(parentOfBodies, bodyRef, _maxPoolCapacity))
};

/// `class HumanBodyPool : public UnitBodyPool<HumanBody> {};`
template <class T>
class UnitBodyPool : public UnitBodyPoolBase {
 public:
  T* GetBody() { return dynamic_cast<T*>(TakeBody()); }
};

template <class T, class Type>
struct SourceTypeUnitRefData {
  Type* type = nullptr;
  Handle<UnitPool<T>> unitPool;
  RECORD(FIELDS(type, unitPool))
};

/// Chooses a unit pool by the GUID of a type asset.
template <class T, class Type>
class UnitTypePool : public Component {
 public:
  /// Null when no pool has that type.
  T* GetUnit(const Type& type) {
    for (const auto& data : bodyRefPoolDatas) {
      if (SameGuid(data.type, &type)) return data.unitPool->GetUnit();
    }
    return nullptr;
  }

 private:
  std::vector<SourceTypeUnitRefData<T, Type>> bodyRefPoolDatas;

  REFLECT(UnitTypePool, Component, FIELDS(bodyRefPoolDatas))
};

template <class T, class Type>
struct TypeBodyRefData {
  Type* type = nullptr;
  Handle<UnitBodyPool<T>> bodyPool;
  RECORD(FIELDS(type, bodyPool))
};

/// Chooses a body pool by the GUID of a type asset.
template <class T, class Type>
class UnitBodyTypePool : public Component {
 public:
  /// Null when no pool has that type.
  T* GetUnitBody(const Type& type) {
    for (const auto& data : bodyRefPoolDatas) {
      if (SameGuid(data.type, &type)) return data.bodyPool->GetBody();
    }
    return nullptr;
  }

 private:
  std::vector<TypeBodyRefData<T, Type>> bodyRefPoolDatas;

  REFLECT(UnitBodyTypePool, Component, FIELDS(bodyRefPoolDatas))
};

template <class T, class Type>
class InteractibleUnitTypePool : public UnitTypePool<T, Type> {};

template <class T, class Type>
class InteractibleBodyTypePool : public UnitBodyTypePool<T, Type> {};

}  // namespace Trevanik::Kestrum::Units
