/*
 * Draws the world for one camera, with shadows from the sun. Prepare must run before Draw: it
 * stores the view, collects what is to be drawn, and fits and fills the shadow map. It may leave
 * the shadow map's target bound, so the caller binds its own target and viewport in between. Draw
 * culls the same list against the camera, then paints solid models, sky, outlines, see-through
 * models and effects, in that order.
 */
#include "engine/render/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/ModelStage.h"
#include "engine/render/StaticBatch.h"

namespace Engine {
namespace {

constexpr int kShadowPixels = 2048;
/// How far toward the sun something may stand and still shade what is in view, in metres.
constexpr float kShadowReach = 40;

// `low` is 1 at the horizon and below, and 0 from the height where the zenith's colour is reached.
// Halfway, at 0.5, the horizon's share is 0.5 * (0.3 + 0.35) = 0.325, so its colour fades quickly
// at first. Squares and root mix the colours roughly as light.
constexpr const char* kSkyFragment = R"(
uniform vec3 forward, right, up, horizon, zenith;
uniform float steepness;
in vec2 vClip;
out vec4 result;
void main() {
  vec3 ray = forward + right * vClip.x + up * vClip.y;
  float low = 1.0 - clamp(ray.y * inversesqrt(dot(ray, ray)) * steepness, 0.0, 1.0);
  result = vec4(sqrt(mix(zenith * zenith, horizon * horizon, low * (0.3 + 0.7 * low))), 1);
})";

// Only enabled stages are listed, so the models of a disabled one are back in the world.
bool IsOnStage(const MeshRenderer& renderer) {
  const std::vector<ModelStage*>& stages = Enabled<ModelStage>::All();
  return std::any_of(stages.begin(), stages.end(),
                     [&](const ModelStage* stage) { return renderer.transform().IsWithin(stage->transform()); });
}

std::vector<MeshDraw> Within(const std::vector<MeshDraw>& draws, const Mat4& worldToClip) {
  const Frustum frustum(worldToClip);
  std::vector<MeshDraw> seen;
  std::copy_if(draws.begin(), draws.end(), std::back_inserter(seen),
               [&](const MeshDraw& draw) { return frustum.Touches(draw.bounds); });
  return seen;
}

/// The rows of the camera's picture in which there may be sky.
Rect AboveHorizon(const Camera& camera) {
  const Transform& eye = camera.transform();
  Rect rows = camera.PixelRect();
  // With the camera's up direction nearly level or pointing down, the division below would be
  // useless, so the whole picture counts.
  if (eye.Up().y < 0.01f) return rows;
  const Mat4 projection = camera.ProjectionMatrix();
  // Solves for the clip Y at which a ray has no height, at whichever side edge the horizon is
  // lower when the camera rolls. A level camera gives 0, so sky is drawn from the middle row up.
  const float clipY = -(eye.Forward().y + std::abs(eye.Right().y) / projection[0][0]) * projection[1][1] / eye.Up().y;
  rows.min.y = std::floor(Lerp(rows.min.y, rows.max.y, clipY * 0.5f + 0.5f));
  return rows;
}

}  // namespace

WorldPass::WorldPass() : _sky(kSkyFragment) {}

void WorldPass::Prepare(const Camera& camera) {
  _view = {.worldToClip = camera.WorldToClip(), .atmosphere = &Lighting::Current(), .shadowMap = &_shadowMap};
  Collect();
  FitShadowMap(camera);
  DrawShadowMap();
}

void WorldPass::Collect() {
  _draws.clear();
  // Batches come first, because Meshes updates the IsMerged flags that the loop below reads. The
  // other way round, a model that has just dropped out would be missing for a frame.
  for (StaticBatch* batch : Enabled<StaticBatch>::All()) {
    for (const Mesh* mesh : batch->Meshes()) _draws.push_back({mesh, mesh->bounds});
  }
  for (const MeshRenderer* renderer : Enabled<MeshRenderer>::All()) {
    if (renderer->IsMerged() || !renderer->model || renderer->tint.a <= 0 || IsOnStage(*renderer)) continue;
    _draws.push_back(MeshDraw::Of(*renderer));
  }
}

// The map covers a ball in front of the camera. Its size is fixed and it moves by whole texels, so edges do not crawl.
void WorldPass::FitShadowMap(const Camera& camera) {
  const float distance = std::max(_view.atmosphere->shadowDistance, 1.0f);
  const float radius = distance * 0.53f;
  // At a distance of 100 the radius is 53 and the centre 50 ahead, so the ball reaches from 3
  // behind the camera to 103 in front. A texel is then 106 / 2048, about 0.052.
  _view.shadowTexel = 2 * radius / kShadowPixels;
  const Quat toLight = glm::conjugate(LookRotation(-_view.atmosphere->SunDirection()));
  const Vec3 ahead = camera.transform().Position() + camera.transform().Forward() * (distance / 2);
  // Rounded in the light's space, where X and Y run along the map's own texels.
  const Vec3 center = glm::round(toLight * ahead / _view.shadowTexel) * _view.shadowTexel;
  _view.worldToShadow = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                        center.z - radius - kShadowReach, center.z + radius) *
                        glm::mat4_cast(toLight);
}

void WorldPass::DrawShadowMap() {
  // Comes before the early return, so that the view's shadow map is an allocated texture even when
  // shadows are off.
  if (!_shadowMap.IsUploaded()) {
    _shadowMap.Upload(kShadowPixels, kShadowPixels, Gl::Format::Depth, nullptr);
    _shadowTarget.Attach(_shadowMap, Gl::Format::Depth);
  }
  if (_view.atmosphere->shadowDistance <= 0) return;

  std::vector<MeshDraw> casters = Within(_draws, _view.worldToShadow);
  const Frustum seen(_view.worldToClip);
  const Vec3 toSun = _view.atmosphere->SunDirection();
  // Stretches each box along its shadow and drops the caster if the view misses the result. With
  // its top at 6 and toSun.y at 0.5, the shadow runs 8 / 0.5 = 16 along the ray, which ends 2
  // below the ground. The limit of 0.1 keeps a low sun from making it endless.
  std::erase_if(casters, [&](const MeshDraw& draw) {
    // A shadow ends, at the latest, a little below the ground.
    const Vec3 fall = toSun * (std::max(draw.bounds.max.y + 2, 2.0f) / std::max(toSun.y, 0.1f));
    Bounds shaded = draw.bounds;
    shaded.Add(Bounds{draw.bounds.min - fall, draw.bounds.max - fall});
    return !draw.castsShadows || draw.tint.a < 1 || !seen.Touches(shaded);
  });

  _shadowTarget.Bind();
  Gl::SetViewport({Vec2(0), Vec2(kShadowPixels)});
  // Cleared before the scissor is set, because a clear obeys the scissor and the rim would keep
  // old depths.
  Gl::ClearDepth();
  // The rim stays clear, so that what lies outside the map is in the sun.
  Gl::SetScissor(Rect{Vec2(1), Vec2(kShadowPixels - 1)});
  _meshes.DrawDepth(casters, _view.worldToShadow);
  Gl::SetScissor(std::nullopt);
}

void WorldPass::Draw(const Camera& camera) {
  std::vector<MeshDraw> seen = Within(_draws, _view.worldToClip);
  const Vec3 eye = camera.transform().Position();
  // By the far corner, which puts the ground behind all that stands on it.
  const auto distance = [&](const MeshDraw& draw) {
    return glm::length(glm::abs(draw.bounds.Center() - eye) + draw.bounds.Size() * 0.5f);
  };
  // Solid models go near to far, so that the depth test can reject what they hide. The see-through
  // ones are reversed to far first, which blending needs. Stable steps keep models at equal
  // distances in the same order from frame to frame.
  std::stable_sort(seen.begin(), seen.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
  const auto seeThrough = std::stable_partition(seen.begin(), seen.end(), [](auto& draw) { return draw.tint.a >= 1; });
  std::reverse(seeThrough, seen.end());

  _meshes.DrawLit({seen.begin(), seeThrough}, _view);
  // The sky lies at the far end of the depth range, so after the solid models it fills just the
  // pixels they left. It must precede the see-through ones, which blend over it.
  DrawSky(camera);
  DrawOutlines(camera);
  _meshes.DrawLit({seeThrough, seen.end()}, _view);
  _effects.Draw(camera);
}

void WorldPass::DrawOutlines(const Camera& camera) {
  constexpr float kReferenceHeight = 960;
  const Frustum frustum(_view.worldToClip);
  for (const Outline* outline : Enabled<Outline>::All()) {
    // Clip space is 2 high, so a width of 3 gives 6 / 960 = 0.00625, or 6 pixels on a screen 1920
    // high. Dividing X by the aspect makes the line equally thick both ways.
    const Vec2 width = Vec2(1 / camera.Aspect(), 1) * (2 * outline->width / kReferenceHeight);
    // Goes through the objects rather than _draws, where a merged model has no entry of its own.
    for (const MeshRenderer* renderer : outline->object().GetComponentsInChildren<MeshRenderer>()) {
      if (!renderer->IsActiveAndEnabled() || !frustum.Touches(renderer->WorldBounds())) continue;
      _meshes.DrawOutline(MeshDraw::Of(*renderer), _view.worldToClip, outline->color, width);
    }
  }
}

void WorldPass::DrawSky(const Camera& camera) {
  const Atmosphere& air = *_view.atmosphere;
  const Mat4 projection = camera.ProjectionMatrix();
  Gl::Shader& shader = _sky.shader;
  shader.Use();
  shader.Set("forward", camera.transform().Forward());
  // Dividing by the projection's scale gives the ray's offset at the picture's edge: for a view 90
  // degrees wide the scale is 1, and the edge ray is forward plus right.
  shader.Set("right", camera.transform().Right() / projection[0][0]);
  shader.Set("up", camera.transform().Up() / projection[1][1]);
  shader.Set("horizon", Vec3(ToVec4(air.fog)));
  shader.Set("zenith", Vec3(ToVec4(air.zenith)));
  // A zenith height of 30 degrees has the sine 0.5 and gives 2, so the gradient ends at 30
  // degrees. The lower limit of 1 avoids dividing by zero.
  shader.Set("steepness", 1 / std::sin(std::clamp(air.zenithHeight, 1.0f, 90.0f) * kDegToRad));
  Gl::SetState(Gl::Blend::Off, Gl::Depth::Test);
  // Below the horizon the picture has already been cleared to the fog's colour.
  Gl::SetScissor(AboveHorizon(camera));
  _sky.Draw();
  // Outlines and see-through models reach below the horizon and must not be cut there.
  Gl::SetScissor(std::nullopt);
}

}  // namespace Engine
