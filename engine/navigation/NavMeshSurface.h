#pragma once

#include <memory>

#include "engine/core/SceneObject.h"

namespace Engine {

class NavMesh;

/// Where agents can walk within an upright box: over and round the solid colliders that have no Rigidbody. It is baked
/// at its first use after being enabled, and the same colliders are not baked twice.
class NavMeshSurface : public Component {
 public:
  /// The enabled surface whose box holds the point, or null.
  static NavMeshSurface* At(Vec3 point);

  /// False in the frame in which it was enabled, when the rest of its scene may still be to come.
  bool IsSettled() const;
  const NavMesh& Mesh();

  Vec3 center{0};  ///< In the object's space. The box itself does not turn.
  Vec3 size{40, 16, 80};
  LayerMask layers{1};
  float agentRadius = 0.25f;
  float agentHeight = 1.8f;
  float stepHeight = 0.4f;
  float maxSlope = 46;
  float cellSize = 0.25f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Validate(ContentCheck& check) const override;

  std::shared_ptr<const NavMesh> _mesh;
  int64_t _enabledInFrame = 0;

  REFLECT(NavMeshSurface, Component,
          FIELDS(center, size, layers, agentRadius, agentHeight, stepHeight, maxSlope, cellSize))
};

}  // namespace Engine
