#pragma once

#include "engine/animation/Limb.h"
#include "engine/content/Curve.h"

namespace Engine {

enum class Effector { Body, LeftHand, RightHand };
ENUM_NAMES(Effector, Body, LeftHand, RightHand);

/// Moves the hands and the upper body away from the animated pose by offsets that others add before each solve. It
/// solves in each late update; disable it to call Solve() by hand.
class FullBodyIK : public Component {
 public:
  /// Raises the first two events, applies and clears the offsets, and raises the last.
  void Solve();
  /// In world space.
  Vec3& Offset(Effector effector) { return _offsets[static_cast<size_t>(effector)]; }
  Transform& Bone(Effector effector) const;
  void Validate(ContentCheck& check) const override;

  Event<> onModifyOffsets;
  Event<> onPreRead;
  Event<> onSolved;

 private:
  void LateUpdate() override { Solve(); }
  void LeanBody();

  Handle<Transform> _spine, _chest;  ///< The body's offset leans the first so as to move the second.
  Limb _leftArm, _rightArm;
  std::array<Vec3, 3> _offsets{};

  REFLECT(FullBodyIK, Component, FIELDS(_spine, _chest, _leftArm, _rightArm))
};

/// The base of what adds offsets to a full-body solver before each of its solves.
class OffsetModifier : public Component {
 public:
  float weight = 1;
  Handle<FullBodyIK> ik;

 protected:
  void OnEnable() override;
  /// Not called while the weight is 0.
  virtual void OnModifyOffset() = 0;

 private:
  REFLECT(OffsetModifier, Component, FIELDS(weight, ik))
};

/// The push that one recoil gives to some effectors.
struct RecoilOffset {
  /// Begins a recoil; part of what is left of the last one carries over.
  void Start();
  void Apply(FullBodyIK& ik, Quat rotation, float weight, float length, float timeLeft);

  Vec3 offset{0};
  OrderedMap<Effector, float> effectors;  ///< Each one's share.
  float carryOver = 0.5f;
  float maxCarriedOffset = 0.1f;

 private:
  Vec3 _carried{0};
  Vec3 _latest{0};
  RECORD(FIELDS(offset, effectors, carryOver, maxCarriedOffset))
};

/// Makes a body flinch away from a blow, on top of its animation and its aim.
class HitReaction : public Component {
 public:
  /// A force of length 1 gives the authored angles; the bone that was struck turns twice as far.
  void Hit(const Transform& struck, Vec3 force, Vec3 point);
  bool IsReacting() const { return _time < _strength.Duration(); }

  float weight = 1;

 private:
  struct Bone {
    Handle<Transform> bone;
    float degrees = 10;
    RECORD(FIELDS(bone, degrees))
  };
  struct Flinch {
    Vec3 turn{0};     ///< An axis whose length is degrees.
    Vec3 carried{0};  ///< What showed of the flinch before, when this one began.
    Vec3 shown{0};
  };

  void OnEnable() override;
  void Apply();

  std::vector<Bone> _bones;
  Curve _strength;  ///< Over the seconds since the blow.
  std::vector<Flinch> _flinches;
  float _time = INFINITY;

  REFLECT(HitReaction, Component, FIELDS(weight, _bones, _strength))
};

}  // namespace Engine
