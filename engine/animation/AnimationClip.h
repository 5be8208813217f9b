#pragma once

#include <optional>

#include "engine/Engine.h"

namespace Engine {

/// A few key poses of named objects, joined by curves that ease into each extreme and never overshoot.
class AnimationClip : public Asset {
 public:
  /// What one key says of one object, in its parent's space.
  struct BoneKey {
    std::optional<Vec3> at;
    std::optional<Quat> turn;
    bool steady = false;  ///< Moves to its next key at constant speed, as a planted foot must.
    RECORD(FIELDS(at, turn, steady))
  };
  using KeyPose = OrderedMap<std::string, BoneKey>;

  /// The position (xyz) or the rotation (xyzw) of one object over the clip.
  struct Track {
    struct Key {
      float phase;
      Vec4 value;
      bool steady;
      Vec4 slope{0};
    };

    Vec4 Sample(float phase) const;

    std::string bone;
    bool isRotation = false;
    std::vector<Key> keys;
  };

  const std::vector<Track>& Tracks();
  void Validate(ContentCheck& check) const override;

  float length = 1;  ///< Seconds. A phase is a share of it, 0 to 1.
  bool loop = false;
  OrderedMap<float, KeyPose> keys;        ///< By phase.
  OrderedMap<float, std::string> events;  ///< Methods to call on the animator's object, by phase.

 private:
  void AddPose(float phase, const KeyPose& pose);
  void AddKey(const std::string& bone, bool isRotation, Track::Key key);
  void AddRightSide();

  Handle<AnimationClip> _rest;  ///< Its first pose is this clip's at phases 0 and 1, where no key says otherwise.
  bool _alternate = false;      ///< Each "Left" object's right twin does the same, mirrored, half a loop later.
  std::vector<Track> _tracks;

  REFLECT(AnimationClip, Asset, FIELDS(length, loop, _rest, _alternate, keys, events))
};

/// "RightHand" for "LeftHand" and the reverse; any other name is its own twin.
std::string MirrorTwin(const std::string& bone);
/// A track's value as seen in a mirror that flips X.
inline Vec4 Mirrored(Vec4 value, bool isRotation) {
  return value * (isRotation ? Vec4(1, -1, -1, 1) : Vec4(-1, 1, 1, 1));
}

}  // namespace Engine
