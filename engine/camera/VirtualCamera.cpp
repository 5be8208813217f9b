#include "engine/camera/VirtualCamera.h"

#include "engine/Engine.h"

namespace Engine {
namespace {

/// The share of a gap that is closed in `seconds`, when 99 % of it is in `damping`.
float CaughtUp(float damping, float seconds) { return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1; }

Quat AxesOf(const Transform& target, FollowBinding binding) {
  if (binding == FollowBinding::TargetYaw) return Euler(0, Yaw(target.Forward()), 0);
  return binding == FollowBinding::Target ? target.Rotation() : kNoRotation;
}

/// Two waves of unrelated lengths on each axis, -1 to 1.
Vec3 Wobble(float cycles) {
  const Vec3 phase = Vec3(1, 1.23f, 0.81f) * (cycles * 2 * kPi) + Vec3(0, 2, 4);
  return glm::sin(phase) * 0.65f + glm::sin(phase * 2.17f) * 0.35f;
}

void Turn(CameraAxis& axis) {
  const float seconds = Time::Delta();
  const float targetSeconds = 1.0f / static_cast<float>(std::max(Runtime::Current().targetFrameRate, 1));
  if (seconds > 0) axis.value += axis.input / seconds * targetSeconds * axis.speed * targetSeconds;
  axis.value = std::min(std::max(axis.value, axis.min), axis.max);
}

float PitchOf(const FreeLookCamera::Rig& rig) { return std::atan2(rig.height, rig.radius) * kRadToDeg; }
float DistanceOf(const FreeLookCamera::Rig& rig) { return std::hypot(rig.height, rig.radius); }

}  // namespace

CameraView VirtualCamera::Advance(float seconds, bool snap) {
  Place(snap ? INFINITY : seconds);

  CameraView view{transform().Position(), transform().Rotation(), fieldOfView};
  const CameraNoise shake = CurrentNoise();
  if (shake.amplitudeGain == 0) return view;
  _noiseTime += seconds * shake.frequency;
  view.rotation *= Euler(Wobble(_noiseTime) * shake.degrees * shake.amplitudeGain);
  return view;
}

void VirtualCamera::OnEnable() { PerRun<EnabledCameras>().all.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(PerRun<EnabledCameras>().all, this); }

void VirtualCamera::Place(float seconds) {
  if (follow) {
    _axes = Lerp(_axes, AxesOf(*follow, transposer.binding), CaughtUp(transposer.yawDamping, seconds));
    const Vec3 share{CaughtUp(transposer.xDamping, seconds), CaughtUp(transposer.yDamping, seconds),
                     CaughtUp(transposer.zDamping, seconds)};
    _anchor += _axes * (glm::conjugate(_axes) * (follow->Position() - _anchor) * share);
    transform().SetPosition(_anchor + _axes * transposer.followOffset);
  }
  if (!lookAt && !follow) return;

  const Vec3 sight =
      lookAt ? lookAt->Position() + _axes * composer.trackedObjectOffset - transform().Position() : Vec3(0);
  const Quat wanted = lookAt ? LookRotation(sight) : _axes;
  transform().SetRotation(Lerp(transform().Rotation(), wanted, CaughtUp(composer.damping, seconds)));
}

std::pair<const FreeLookCamera::Rig&, float> FreeLookCamera::OuterRig() const {
  return {yAxis.value > 0.5f ? top : bottom, std::abs(yAxis.value - 0.5f) * 2};
}

Vec3 FreeLookCamera::LookPoint(float seconds) {
  if (std::exchange(_lastLookAt, lookAt) != lookAt) _lookSlack = _lookPoint - lookAt->Position();
  _lookSlack *= 1 - CaughtUp(composer.damping, seconds);
  return _lookPoint = lookAt->Position() + _lookSlack;
}

void FreeLookCamera::Place(float seconds) {
  Turn(xAxis);
  Turn(yAxis);
  if (!follow) return;

  // Between the rigs the angle is what changes evenly, so that a drag turns the view as far everywhere.
  const auto [outer, share] = OuterRig();
  const Quat heading = AxesOf(*follow, FollowBinding::TargetYaw) * Euler(0, xAxis.value, 0);
  const Quat orbit = heading * Euler(Lerp(PitchOf(middle), PitchOf(outer), share), 0, 0);
  const Vec3 position = follow->Position() - orbit * kForward * Lerp(DistanceOf(middle), DistanceOf(outer), share);
  const Vec3 shift = heading * Lerp(middle.composer.trackedObjectOffset, outer.composer.trackedObjectOffset, share);
  transform().SetPose(position + shift, lookAt ? LookRotation(LookPoint(seconds) - position) : orbit);
}

CameraNoise FreeLookCamera::CurrentNoise() const {
  const auto [outer, share] = OuterRig();
  return {Lerp(middle.noise.amplitudeGain, outer.noise.amplitudeGain, share),
          Lerp(middle.noise.degrees, outer.noise.degrees, share),
          Lerp(middle.noise.frequency, outer.noise.frequency, share)};
}

void TargetGroup::LateUpdate() {
  float heaviest = 0, total = 0;
  Vec3 mean{0};
  for (const Member& member : members) {
    if (!member.target || member.weight <= 0) continue;
    heaviest = std::max(heaviest, member.weight);
    total += member.weight;
    mean += member.target->Position() * member.weight;
  }
  if (total == 0) return;
  mean /= total;

  // The middle of the box round the members, each drawn toward the mean by as much as it is lighter than the heaviest.
  Vec3 min = mean, max = mean;
  for (const Member& member : members) {
    if (!member.target || member.weight <= 0) continue;
    const float share = member.weight / heaviest;
    const Vec3 position = Lerp(mean, member.target->Position(), share);
    min = glm::min(min, position - member.radius * share);
    max = glm::max(max, position + member.radius * share);
  }
  transform().SetPosition((min + max) * 0.5f);
}

}  // namespace Engine
