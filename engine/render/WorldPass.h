#pragma once

#include "engine/render/EffectBatch.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/ScreenPainter.h"

namespace Engine {

/// Draws what a camera sees of the scenes.
class WorldPass {
 public:
  WorldPass();

  /// Finds what there is to draw and draws its shadow map, which changes the target.
  void Prepare(const Camera& camera);
  /// Draws models, outlines, sky and effects into the present target and viewport.
  void Draw(const Camera& camera);

 private:
  void Collect();
  void FitShadowMap(const Camera& camera);
  void DrawShadowMap();
  void DrawOutlines(const Camera& camera);
  void DrawSky(const Camera& camera);

  MeshPainter _meshes;
  EffectBatch _effects;
  ScreenPainter _sky;
  Gl::Texture _shadowMap;
  Gl::Target _shadowTarget;
  MeshView _view;
  std::vector<MeshDraw> _draws;
};

}  // namespace Engine
