/*
 * Supplies minimal units, bodies, pools, loaders and shots, so unit code can be tested without
 * real assets. The fixture registers these types and their templates; a test then either loads
 * pools for a `DummyLoader` to draw from, or gets a ready unit from `AddUnit`. On both paths a
 * unit must wear a body before it can be hit, because hits arrive through the body's parts. A shot
 * keeps the kills reported to it for the test to inspect.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/combat/data/KillInfo.h"
#include "game/level/units/UnitBodyPart.h"
#include "game/level/units/UnitLoader.h"
#include "game/level/units/UnitPool.h"
#include "game/level/units/UnitStats.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {

/// A victim, and the limb that it was hit in.
struct Victim : Tracked, ISource, ILimb {
  bool WillCinematicWorkOnDie() const override { return false; }
  bool IsPlayer() const override { return false; }
  Component* Source() override { return nullptr; }
  Transform* MiddlePointOfSource() const override { return nullptr; }
  SourceTypeSO* SourceType() const override { return type; }
  TeamTypeSO* TeamType() const override { return nullptr; }
  Health* GetHealth() const override { return nullptr; }
  LimbType GetLimbType() const override { return limb; }
  Rigidbody* GetRigidbody() const override { return nullptr; }

  SourceTypeSO* type = nullptr;
  LimbType limb = LimbType::None;
};

/// A body that is ready at once, or when the test finishes its initialiser.
struct DummyBody : PooledUnitBody, IInitialiser {
  std::vector<UnitBodyPart*> UnitBodyParts() const override { return object().GetComponentsInChildren<UnitBodyPart>(); }
  std::vector<IInitialiser*> Initialisers() const override { return {GetComponent<IInitialiser>()}; }
  bool Initialized() const override { return !slow; }
  void Finish() {
    // Cleared before the event, so listeners already see the body as initialised. It stays
    // cleared, which makes a reused body ready at once.
    slow = false;
    onInitialized.Raise(this);
  }

  bool slow = false;
  REFLECT(DummyBody, PooledUnitBody, FIELDS(slow))
};

struct DummyUnit : Unit {
  void Wear(DummyBody* worn, bool isPlayer = false) {
    // Stored before the integration, so `Body()` already answers with the new body while that
    // runs.
    body = worn;
    IntegrateBody(worn, isPlayer);
  }
  IUnitBody* Body() const override { return body.Get(); }
  void DepartBody() override {
    // The base goes first, while `Body()` still returns the body that is leaving.
    Unit::DepartBody();
    body = nullptr;
  }
  void Restore() override { RestoreHealth(); }
  // Does nothing, so a dead unit stays as it is until a test releases it.
  void Deactivate() override {}

  Handle<DummyBody> body;
};

struct DummyUnitPool : UnitPool<DummyUnit> {};
struct DummyBodyPool : UnitBodyPool<DummyBody> {};

struct DummyLoader : UnitLoader {
  // Needs both pools in a loaded scene, as the results of the searches are used without a check.
  // The body is put on before `Initialize`, which is handed a complete unit.
  void SetupUnit() override {
    unit = FindFirst<DummyUnitPool>()->GetUnit();
    unit->Wear(FindFirst<DummyBodyPool>()->GetBody());
    Initialize(*unit);
  }
  Unit* GetUnit() const override { return unit; }

  Handle<DummyUnit> unit;
};

struct DummyShot : IDamageSource {
  explicit DummyShot(float amount, ISource* shooter = nullptr) : damage(amount), attacker(shooter) {}
  bool Explosion() const override { return false; }
  ISource* Attacker() const override { return attacker; }
  float SqrDistance() const override { return 1; }
  float Range() const override { return 100; }
  // Three different coordinates, so a mark placed at the hit point cannot be mistaken for one at
  // the origin or with its axes swapped.
  Vec3 HitPoint() const override { return {1, 2, 3}; }
  Vec3 HitDir() const override { return kForward; }
  Vec3 HitNormal() const override { return kUp; }
  float Damage() const override { return damage; }
  void OnKill(const KillInfo& kill) override { kills.push_back(kill); }
  ItemSO* Item() const override { return nullptr; }

  float damage;
  ISource* attacker;
  std::vector<KillInfo> kills;
};

/// A run with pools of the simplest possible units, each with 100 health.
class DummyUnitTest : public EngineTest {
 protected:
  DummyUnitTest() {
    // Registered in the constructor, before a test loads YAML that names these types.
    types.Add<DummyBody, DummyUnit, DummyUnitPool, DummyBodyPool, DummyLoader, UnitBodyPart, UnitBodyInitialiser>();
    AddFile("dummy.template.yaml", "{Health: {}, DummyUnit: {unitType: enemy, health: self}}");
    AddFile("dummyBody.template.yaml", R"(
      params: {slow: false, part: {}}
      UnitBodyInitialiser: {}
      DummyBody: {slow: $slow, middleOfBody: self}
      UnitBodyPart: $part)");
    AddFile("slowBody.template.yaml", "{use: dummyBody, with: {slow: true}}");
  }

  // `body` names the template that the body pool copies: `slowBody` gives bodies that wait for
  // `Finish`. The unit pool keeps two released units at most.
  void LoadPools(std::string_view body = "dummyBody") {
    Load(fmt::format("Pools: {{DummyUnitPool: {{unitRef: dummy, maxPoolCapacity: 2}}, DummyBodyPool: {{bodyRef: {}}}}}",
                     body));
  }

  /// A unit outside the pools, whose one part has these fields.
  DummyUnit& AddUnit(std::string_view part = "{}", bool isPlayer = false, std::string_view unitFields = "{}") {
    const Scene& scene = Load(fmt::format(
        "Unit: {{use: dummy, DummyUnit: {}}}\nBody: {{use: dummyBody, with: {{part: {}}}}}", unitFields, part));
    auto& unit = *scene.Roots()[0]->GetComponent<DummyUnit>();
    // Does by hand what a pool and a loader would do. Roots follow the order of the text: the unit
    // first, its body second. The scene owns both, so the reference is good for as long as the
    // scene is loaded.
    unit.Setup();
    unit.Wear(scene.Roots()[1]->GetComponent<DummyBody>(), isPlayer);
    return unit;
  }

  static UnitBodyPart& PartOf(const Unit& unit) { return *unit.Body()->UnitBodyParts().front(); }
};

}  // namespace Trevanik::Kestrum
