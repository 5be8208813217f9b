#pragma once

#include "engine/Engine.h"
#include "engine/animation/Limb.h"

namespace Engine {

class AnimatorController;

/// Poses the objects below it by a controller's graph, each frame between the updates and the late updates, then
/// bends its limbs to their animated goals. Disabling it, or swapping in an override set, keeps its states, times,
/// parameters and weights.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // A parameter that the graph does not know is kept and has no effect.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  /// A layer runs, and its events fire, at any weight. One that does not exist is ignored.
  void SetLayerWeight(int layer, float weight);
  /// Empty for a layer that does not exist or has not run yet.
  std::string_view StateName(int layer) const;

  AnimatorController* Controller() const { return _controller; }
  /// Safe inside a clip's event. Null is ignored.
  void SetController(AnimatorController* controller);

  void Validate(ContentCheck& check) const override;

 private:
  /// A limb that follows an animated object, its hinge pointing toward another.
  struct GoalLimb : Limb {
    Handle<Transform> goal, hint;
    REFLECT(GoalLimb, Limb, FIELDS(goal, hint))
  };
  struct Parameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
  };
  struct Bone {
    Handle<Transform> transform;
    Vec3 restPosition;
    Quat restRotation;
  };
  class LayerPlayer;

  void Awake() override;
  void OnEnable() override;
  void Step();
  void BindController();
  void BindBones();
  void ApplyPose();
  float SkeletonScale() const;
  int SlotOf(std::string_view name, float initial = 0);

  Handle<AnimatorController> _controller;
  std::vector<GoalLimb> _limbs;

  AnimatorController* _bound = nullptr;
  std::vector<Parameter> _parameters;
  std::vector<int> _slots;  ///< Into `_parameters`, for each of the controller's.
  std::vector<LayerPlayer> _layers;
  std::vector<Bone> _bones;
  std::vector<Bone> _limbBones;
  std::vector<const std::string*> _dueEvents;

  REFLECT(Animator, Component, FIELDS(_controller, _limbs))
};

}  // namespace Engine
