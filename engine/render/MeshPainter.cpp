/*
 * Draws meshes with shaders put together from text: optional defines, the shared placement code,
 * then a main function. Each kind of drawing has a rigid and a skinned program; Variants::Use
 * picks one by whether the draw has a skin, puts it in use and sets its matrices. Other uniforms
 * must be set after that call, as they go to the shader in use.
 */
#include "engine/render/MeshPainter.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

// Locations follow the attribute order of Mesh. The sign at the end is that of the determinant:
// the cofactors of a mirroring matrix turn an outward normal inward, and this turns it out again.
constexpr const char* kPlacement = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 bones;
uniform mat4 worldToClip;
#ifdef BONES
uniform mat4 toWorld[BONES];
mat4 ToWorld() { return (toWorld[int(bones.x)] + toWorld[int(bones.y)]) * 0.5; }
#else
uniform mat4 toWorld;
mat4 ToWorld() { return toWorld; }
#endif
// The cofactors keep a normal square to its face under uneven scale.
vec3 WorldNormal(mat4 m) {
  mat3 cofactors = mat3(cross(m[1].xyz, m[2].xyz), cross(m[2].xyz, m[0].xyz), cross(m[0].xyz, m[1].xyz));
  return normalize(cofactors * normal.xyz) * sign(dot(cofactors[0], m[0].xyz));
}
)";

// A face has one colour in the sun and one in the shade, so all lighting is done here, and a pixel only chooses between
// the two. Squares stand in for the sRGB curve.
constexpr const char* kLitVertex = R"(
uniform vec4 tint, flash;
uniform vec3 toSun, sunLight, skyLight, groundLight;
flat out vec3 vShaded, vSunlit;
#ifdef OUTDOOR
uniform mat4 worldToShadow;
uniform float shadowTexel, glowThroughFog;
flat out float vFogShare;
out vec4 vShadowAndDepth;
#endif
void main() {
  mat4 m = ToWorld();
  vec4 world = m * vec4(position, 1);
  vec3 n = WorldNormal(m);
  gl_Position = worldToClip * world;

  float facing = dot(n, toSun);
  // A little more light from the sun's side keeps shaded walls apart.
  vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.2 * facing);
  vec3 paint = color.rgb * tint.rgb;
  vShaded = mix(paint * mix(sqrt(ambient), vec3(1), color.a), flash.rgb, flash.a);
  vSunlit = mix(paint * mix(sqrt(ambient + sunLight * max(facing, 0.0)), vec3(1), color.a), flash.rgb, flash.a);
#ifdef OUTDOOR
  vFogShare = 1.0 - glowThroughFog * color.a;
  vec3 lifted = world.xyz + (n * 1.5 + toSun) * shadowTexel;
  vShadowAndDepth = vec4((worldToShadow * vec4(lifted, 1)).xyz * 0.5 + 0.5, gl_Position.w);
#endif
})";

// The fog curve ends flat at 0.9, so the farthest things keep a tenth of their own colour; halfway
// along the ramp it gives 0.45. Taking the larger of shadow map and fade lets distant shadows
// dissolve into sunlight. Without OUTDOOR there is neither, and each face is simply sunlit.
constexpr const char* kLitFragment = R"(
uniform float opacity;
flat in vec3 vShaded, vSunlit;
out vec4 result;
#ifdef OUTDOOR
uniform sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform vec4 ramps;  // Scale and offset from depth to fog (xy), and to the fading of shadows (zw).
flat in float vFogShare;
in vec4 vShadowAndDepth;
void main() {
  vec2 far = clamp(vShadowAndDepth.w * ramps.xz + ramps.yw, 0.0, 1.0);
  float sun = max(texture(shadowMap, vShadowAndDepth.xyz), far.y);
  float fog = far.x * far.x * (2.7 - 1.8 * far.x) * vFogShare;
  result = vec4(mix(mix(vShaded, vSunlit, sun), fogColor, fog), opacity);
}
#else
void main() { result = vec4(vSunlit, opacity); }
#endif
)";

constexpr const char* kDepthVertex = "void main() { gl_Position = worldToClip * (ToWorld() * vec4(position, 1)); }";

constexpr const char* kOutlineVertex = R"(
uniform vec2 width;
void main() {
  mat4 m = ToWorld();
  gl_Position = worldToClip * (m * vec4(position, 1));
  vec2 outward = (worldToClip * vec4(WorldNormal(m), 0)).xy / width;
  gl_Position.xy += outward / max(length(outward), 1e-4) * width * gl_Position.w;
})";

constexpr const char* kOutlineFragment = "uniform vec4 ink; out vec4 result; void main() { result = ink; }";

// Squares the colour to match the square root in the shader: 0.5 becomes 0.25 here and 0.5 again
// there.
Vec3 Linear(Color color, float strength) { return Vec3(ToVec4(color) * ToVec4(color)) * strength; }

/// The scale and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / std::max(to - from, 1e-3f); }

void SetLight(Gl::Shader& shader, const MeshView& view) {
  const Atmosphere& air = *view.atmosphere;
  shader.Set("toSun", air.SunDirection());
  shader.Set("sunLight", Linear(air.sun, air.sunStrength));
  shader.Set("skyLight", Linear(air.skyLight, air.ambientStrength));
  shader.Set("groundLight", Linear(air.groundLight, air.ambientStrength));
  // The uniforms below exist only in the outdoor program, which DrawLit picks by the same test.
  if (!view.shadowMap) return;
  view.shadowMap->Bind();
  shader.Set("worldToShadow", view.worldToShadow);
  shader.Set("shadowTexel", view.shadowTexel);
  shader.Set("glowThroughFog", air.glowThroughFog);
  shader.Set("fogColor", Vec3(ToVec4(air.fog)));
  // A fog range of 18 to 125 is half crossed at a depth of 71.5. Shadows fade over the last fifth
  // of their distance, so from 33.6 to 42 when it is 42; a distance of 0 makes the ramp so steep
  // that everything counts as sunlit.
  shader.Set("ramps", Vec4(Ramp(air.fogRange.x, air.fogRange.y), Ramp(0.8f * air.shadowDistance, air.shadowDistance)));
}

}  // namespace

MeshDraw MeshDraw::Of(const MeshRenderer& renderer) {
  return {renderer.GetMesh(),  renderer.WorldBounds(), renderer.transform().LocalToWorld(),
          renderer.Skin(),     renderer.tint,          renderer.flash,
          renderer.castShadows};
}

MeshPainter::Variants::Variants(const std::string& defines, const char* vertex, const char* fragment)
    : rigid(defines + kPlacement + vertex, defines + fragment),
      skinned(fmt::format("#define BONES {}\n", SkinnedMeshRenderer::kMaxBones) + defines + kPlacement + vertex,
              defines + fragment) {}

Gl::Shader& MeshPainter::Variants::Use(const MeshDraw& draw, const Mat4& worldToClip) {
  Gl::Shader& shader = draw.skin.empty() ? rigid : skinned;
  shader.Use();
  shader.Set("worldToClip", worldToClip);
  shader.Set("toWorld", draw.skin.empty() ? std::span(&draw.matrix, 1) : draw.skin);
  return shader;
}

MeshPainter::MeshPainter()
    : _outdoor("#define OUTDOOR\n", kLitVertex, kLitFragment),
      _studio("", kLitVertex, kLitFragment),
      _depth("", kDepthVertex, "void main() {}"),
      _outline("", kOutlineVertex, kOutlineFragment) {}

void MeshPainter::DrawLit(std::span<const MeshDraw> draws, const MeshView& view) {
  const Gl::Shader* lit = nullptr;
  for (const MeshDraw& draw : draws) {
    Gl::Shader& shader = (view.shadowMap ? _outdoor : _studio).Use(draw, view.worldToClip);
    // Uniforms stay with their program, so the light is set only when the program differs from
    // that of the draw before. `lit` starts empty because another call may have had another view.
    if (std::exchange(lit, &shader) != &shader) SetLight(shader, view);
    shader.Set("tint", ToVec4(draw.tint));
    shader.Set("flash", ToVec4(draw.flash));
    shader.Set("opacity", draw.tint.a);
    // Mirroring reverses the winding, so culling by it would remove the wrong faces.
    const bool isMirrored = glm::determinant(glm::mat3(draw.matrix)) < 0;
    Gl::SetState(draw.tint.a < 1 ? Gl::Blend::Alpha : Gl::Blend::Off, Gl::Depth::TestAndWrite,
                 isMirrored ? Gl::Cull::Off : view.cull);
    draw.mesh->Draw();
  }
}

void MeshPainter::DrawDepth(std::span<const MeshDraw> draws, const Mat4& worldToClip) {
  Gl::SetState(Gl::Blend::Off, Gl::Depth::TestAndWrite, Gl::Cull::Back);
  for (const MeshDraw& draw : draws) {
    _depth.Use(draw, worldToClip);
    draw.mesh->DrawCasters();
  }
}

void MeshPainter::DrawOutline(const MeshDraw& draw, const Mat4& worldToClip, Color color, Vec2 width) {
  Gl::Shader& shader = _outline.Use(draw, worldToClip);
  shader.Set("ink", ToVec4(color));
  shader.Set("width", width);
  // Only the far side of the swollen hull is drawn, which leaves ink round the mesh and not in
  // front of it. `width` must not be 0 along either axis, as the shader divides by it.
  Gl::SetState(Gl::Blend::Alpha, Gl::Depth::TestAndWrite, Gl::Cull::Front);
  draw.mesh->Hull().Draw();
}

}  // namespace Engine
