#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// An animator's graph: layers of states, and the transitions between them. An override set is a controller `like`
/// another, with its own `overrides`.
class AnimatorController : public Asset {
 public:
  static constexpr int kMaxBones = 24;

  /// A clip whose tracks are matched to channels: two for each of `bones`, position then rotation.
  struct Motion {
    AnimationClip* clip = nullptr;
    std::vector<int> channels;  ///< -1 for a track that the layer's mask leaves out.
    float threshold = 0;
  };

  /// A parameter, named in content. As a condition, "not name" means that it is false.
  struct Parameter {
    void Read(const Node& node, Reader& reader);

    std::string name;
    bool isNegated = false;
    int index = -1;  ///< Into `parameters`.
  };

  /// Plays a clip or a blend; with neither, the layers below show through.
  struct State {
    std::string clip;
    OrderedMap<float, std::string> blend;  ///< Clips by the rising value of `blendBy`, kept in step.
    Parameter blendBy;
    bool paced = false;    ///< `blendBy` is a ground speed: the cycle runs at whatever rate keeps the feet planted.
    Parameter sidewaysBy;  ///< The ground speed to the right, toward which a paced state turns the strides of `feet`.
    std::string overlay;   ///< A clip played over the rest.
    Parameter speedBy, mirrorBy, offsetBy;

    std::vector<Motion> motions;
    Motion overlayMotion;
    RECORD(FIELDS(clip, blend, blendBy, paced, sidewaysBy, overlay, speedBy, mirrorBy, offsetBy))
  };

  struct Transition {
    std::vector<std::string> from;  ///< Any other state when empty.
    std::string to;
    std::vector<Parameter> when;  ///< All must hold; the triggers among them are used up.
    float exitTime = 0;           ///< The phase before which it cannot start.
    float fade = 0.2f;            ///< Seconds.

    uint32_t fromStates = 0;
    int toState = 0;
    RECORD(FIELDS(from, to, when, exitTime, fade))
  };

  struct Layer {
    std::vector<std::string> mask;  ///< All bones when empty.
    float weight = 1;
    float weightFade = 0;                   ///< Seconds that a change of weight takes to show.
    OrderedMap<std::string, State> states;  ///< It starts in the first.
    std::vector<Transition> transitions;    ///< The first that applies is taken.
    RECORD(FIELDS(mask, weight, weightFade, states, transitions))
  };

  /// Resolves the names, once.
  void Prepare();
  void Validate(ContentCheck& check) const override;

  std::vector<std::string> bones;             ///< The objects that it poses.
  std::vector<std::string> feet;              ///< Those of `bones` that take strides.
  OrderedMap<std::string, float> parameters;  ///< With their initial values.
  std::vector<Layer> layers;
  std::vector<int> mirrorTwins;  ///< For each of `bones`.

 private:
  AnimationClip* ClipNamed(const std::string& name) const;
  Motion MotionOf(const std::string& clip, const Layer& layer, float threshold) const;
  void Prepare(State& state, const Layer& layer) const;
  void Prepare(Transition& transition, const Layer& layer) const;
  void Validate(const Layer& layer, ContentCheck& check) const;

  OrderedMap<std::string, AnimationClip*> _overrides;  ///< What to play in place of the clips that states name.
  bool _isPrepared = false;

  REFLECT(AnimatorController, Asset, FIELDS(bones, feet, parameters, layers, _overrides))
};

}  // namespace Engine
