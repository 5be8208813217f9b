#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Gravity, and which layers meet in contacts and triggers.
class PhysicsSettings : public Asset {
 public:
  struct LayerRule {
    LayerMask layers{0};
    LayerMask meetOnly;
    RECORD(FIELDS(layers, meetOnly))
  };

  /// The layers that this one meets: those where neither side's rules exclude the other.
  LayerMask Partners(int layer) const;

  Vec3 gravity{0, -9.81f, 0};
  std::vector<LayerRule> rules;

  REFLECT(PhysicsSettings, Asset, FIELDS(gravity, rules))
};

/// Queries see every enabled collider, triggers included, where its transform is at that moment.
namespace Physics {

/// Nearest first. A collider that contains the ray's origin is not hit.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers = {});
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = {});
/// In the order in which the colliders were enabled.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
/// Every enabled collider, in that same order.
const std::vector<Collider*>& Colliders();

}  // namespace Physics
}  // namespace Engine
