/*
 * Turns sparse key poses into curves of position and rotation for each bone and samples them by
 * phase. Tracks builds the curves on first use and keeps them: the clip's own keys go in first,
 * then the rest pose, then the mirrored right side, and AddKey keeps whichever key came first at a
 * phase. Sorting, wrapping a loop and setting slopes follow in that order, since each relies on
 * the one before.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/ContentCheck.h"

namespace Engine {

namespace {

using Key = AnimationClip::Track::Key;

Vec4 SlopeBetween(const Key& from, const Key& to) { return (to.value - from.value) / (to.phase - from.phase); }

/// Level at an extreme, and otherwise gentle enough not to overshoot either neighbour.
Vec4 SmoothSlope(Vec4 before, Vec4 after) {
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // Slopes of 1 and 3 give 1.5. Opposite signs or a level side leave 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

/// Repeats keys of the loops before and after, so that the seam is like any other stretch.
void WrapAround(std::vector<Key>& keys) {
  const std::vector<Key> cycle = std::exchange(keys, {});
  const int count = Count(cycle);
  for (int i = -2; i < count + 2; ++i) {
    // Adding 2 * count keeps the dividend from going negative, so the division rounds down: with 3
    // keys, i = -2 gives loop -1 and key 1. Two extra keys at each end let the nearer one get a
    // slope as well.
    const int loops = (i + 2 * count) / count - 2;
    Key& key = keys.emplace_back(cycle[i - loops * count]);
    key.phase += static_cast<float>(loops);
  }
}

void SetSlopes(std::vector<Key>& keys) {
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const Vec4 before = SlopeBetween(keys[i - 1], keys[i]);
    const Vec4 after = SlopeBetween(keys[i], keys[i + 1]);
    // A steady stretch is a straight line, so the key that starts it takes the line's slope, and
    // so does the key that ends it unless it starts another.
    keys[i].slope = keys[i].steady ? after : keys[i - 1].steady ? before : SmoothSlope(before, after);
  }
}

}  // namespace

std::string MirrorTwin(const std::string& bone) {
  if (bone.starts_with("Left")) return "Right" + bone.substr(4);
  if (bone.starts_with("Right")) return "Left" + bone.substr(5);
  return bone;
}

Vec4 AnimationClip::Track::Sample(float phase) const {
  const Key* next = keys.data();
  if (phase <= next->phase) return next->value;
  if (phase >= keys.back().phase) return keys.back().value;
  while (next->phase < phase) ++next;

  const Key& last = next[-1];
  const float span = next->phase - last.phase;
  const float t = (phase - last.phase) / span;
  if (last.steady) return LerpUnclamped(last.value, next->value, t);
  // A cubic Hermite curve, written as a smooth step plus a correction that vanishes at both keys.
  return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) +
         (last.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

const std::vector<AnimationClip::Track>& AnimationClip::Tracks() {
  if (!_tracks.empty()) return _tracks;
  for (const auto& [phase, pose] : keys) AddPose(phase, pose);
  if (_rest && !_rest->keys.empty()) {
    // A loop needs no rest key at phase 1, because WrapAround repeats the one at 0 there.
    AddPose(0, _rest->keys.begin()->second);
    if (!loop) AddPose(1, _rest->keys.begin()->second);
  }
  if (_alternate) AddRightSide();

  for (Track& track : _tracks) {
    std::sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.phase < b.phase; });
    if (loop && track.keys.size() > 1) WrapAround(track.keys);
    SetSlopes(track.keys);
  }
  return _tracks;
}

void AnimationClip::AddPose(float phase, const KeyPose& pose) {
  for (const auto& [bone, key] : pose) {
    if (key.at) AddKey(bone, false, {phase, Vec4(*key.at, 0), key.steady});
    if (!key.turn) continue;
    // With W never negative, rotations blend like any other four numbers.
    const Quat turn = key.turn->w < 0 ? -*key.turn : *key.turn;
    AddKey(bone, true, {phase, Vec4(turn.x, turn.y, turn.z, turn.w), key.steady});
  }
}

void AnimationClip::AddKey(const std::string& bone, bool isRotation, Key key) {
  for (Track& track : _tracks) {
    if (track.bone != bone || track.isRotation != isRotation) continue;
    const auto isAtSamePhase = [&](const Key& other) { return other.phase == key.phase; };
    if (std::none_of(track.keys.begin(), track.keys.end(), isAtSamePhase)) track.keys.push_back(key);
    return;
  }
  _tracks.push_back({bone, isRotation, {key}});
}

void AnimationClip::AddRightSide() {
  // Iterates over a copy, because AddKey may append to _tracks and move its elements.
  for (const Track& left : std::vector(_tracks)) {
    if (!left.bone.starts_with("Left")) continue;
    for (const Key& key : left.keys) {
      // A left key at phase 0.7 lands on the right at 0.2.
      AddKey(MirrorTwin(left.bone), left.isRotation,
             {Repeat(key.phase + 0.5f, 1), Mirrored(key.value, left.isRotation), key.steady});
    }
  }
}

void AnimationClip::Validate(ContentCheck& check) const {
  check.Require(length > 0, "length", "a time above 0");
  for (const auto& [phase, pose] : keys) {
    // In a loop, a key at 1 would coincide with the repeat of a key at 0 and leave a stretch of no
    // length to divide by.
    check.Require(phase >= 0 && (loop ? phase < 1 : phase <= 1), "keys", "phases from 0 to 1, and below 1 in a loop");
  }
  for (const auto& [phase, method] : events)
    check.Require(phase >= 0 && phase < 1, "events", "phases from 0 to below 1");
}

}  // namespace Engine
