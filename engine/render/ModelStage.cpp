/*
 * Draws models for the interface in two ways: a ModelStage blends the live models below it over
 * the screen, and a ModelPicture renders one model into a texture that is kept. Both use the run's
 * one Studio for light and painter, flatten the view with WithDepthOf, and draw on a multisampled
 * surface first. A ScreenKeeper made before that surface begins puts the viewport and scissor back
 * at the end.
 */
#include "engine/render/ModelStage.h"

#include "engine/render/Enabled.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SmoothSurface.h"

namespace Engine {
namespace {

constexpr Color kClear{0, 0, 0, 0};
constexpr float kPictureMargin = 1.06f;

/// What draws models for the interface.
struct Studio {
  /// Light from the viewer's upper left.
  const Atmosphere light{.sun = {1, 0.95f, 0.86f},
                         .sunStrength = 1.1f,
                         .sunHeight = 35,
                         .sunYaw = 215,
                         .skyLight = {0.85f, 0.9f, 1},
                         .groundLight = {0.6f, 0.6f, 0.7f},
                         .ambientStrength = 0.85f};
  MeshPainter painter;
  // A surface takes the size of its latest Begin: the screen's for stages, the picture's own for
  // pictures. With two, neither use resizes the other's.
  SmoothSurface stageSurface;
  SmoothSurface pictureSurface;
  OrderedMap<ModelPicture, std::unique_ptr<Gl::Texture>> pictures;
};

/// Hands the screen back to the canvas as it had it.
class ScreenKeeper {
 public:
  ~ScreenKeeper() {
    Gl::SetViewport({Vec2(0), ScreenSize()});
    Gl::SetScissor(scissor);
  }

  // Read when the keeper is made, so it must be made before SmoothSurface::Begin, which removes
  // the scissor.
  const std::optional<Rect> scissor = Gl::Scissor();
};

/// Keeps the matrix's X and Y, and fits its depth range round the bounds.
Mat4 WithDepthOf(const Mat4& worldToClip, const Bounds& bounds) {
  // Depths from 2 to 6 get the scale 0.25 and land on -0.5 to 0.5, well inside the clip range. The
  // lower limit keeps a flat model from dividing by zero.
  const float scale = 1 / std::max(bounds.Size().z, 1e-4f);
  Mat4 rows = glm::transpose(worldToClip);
  rows[2] = Vec4(0, 0, scale, -bounds.Center().z * scale);
  rows[3] = Vec4(0, 0, 0, 1);
  return glm::transpose(rows);
}

void DrawPicture(const ModelPicture& picture, Gl::Texture& texture) {
  MeshDraw draw{.mesh = &picture.model->GetMesh({picture.colors, picture.hidden}),
                .matrix = glm::mat4_cast(Euler(picture.turn))};
  // Turning each vertex gives a tighter frame than turning the corners of the mesh's box would.
  for (const MeshVertex& vertex : draw.mesh->vertices) draw.bounds.Add(Vec3(draw.matrix * Vec4(vertex.position, 1)));

  const Vec2 size = glm::max(glm::round(picture.size), 1.0f);
  const Vec2 outline(draw.bounds.Size());
  const Vec2 center = Vec2(draw.bounds.min) + outline * picture.focus;
  // The side that is tighter decides the scale. An outline of 2 by 1 in 384 by 192 pixels gives a
  // half size of (1.06, 0.53), which leaves a margin of 6% in all.
  const Vec2 half = size * (std::max(outline.x / size.x, outline.y / size.y) * kPictureMargin / picture.zoom / 2);
  // Upside down, so that the top row comes first.
  const Mat4 projection = glm::ortho(center.x - half.x, center.x + half.x, center.y + half.y, center.y - half.y);

  Studio& studio = PerRun<Studio>();
  const ScreenKeeper keeper;
  studio.pictureSurface.Begin(glm::ivec2(size), {Vec2(0), size}, kClear);
  // The flipped Y also reverses the winding of the triangles, so the other faces are culled.
  studio.painter.DrawLit({&draw, 1}, {WithDepthOf(projection, draw.bounds), &studio.light, Gl::Cull::Front});
  studio.pictureSurface.CopyTo(texture);
  texture.GenerateMipmaps();
}

}  // namespace

// WorldPass looks through this list to leave the models of enabled stages out of the world.
void ModelStage::OnEnable() { Enabled<ModelStage>::Add(this); }
void ModelStage::OnDisable() { Enabled<ModelStage>::Remove(this); }

void ModelStage::Draw(const Mat4& worldToClip, float opacity) const {
  std::vector<MeshDraw> draws;
  Bounds bounds;
  for (const MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->model) continue;
    bounds.Add(draws.emplace_back(MeshDraw::Of(*renderer)).bounds);
  }
  if (bounds.IsEmpty() || opacity <= 0 || !IsActiveAndEnabled()) return;

  const ScreenKeeper keeper;
  const Mat4 projection = WithDepthOf(worldToClip, bounds);
  const Bounds onScreen = bounds.Transformed(projection);
  const Rect allowed = keeper.scissor.value_or(Rect{Vec2(0), ScreenSize()});
  const auto toPixels = [](Vec3 clip) { return (Vec2(clip) * 0.5f + 0.5f) * ScreenSize(); };
  // Rounded outward to whole pixels, then cut to the scissor: clip X from -0.5 to 0.5 on a screen
  // 1000 wide becomes 250 to 750. Models wholly outside the scissor leave no positive size.
  const Rect region{glm::max(glm::floor(toPixels(onScreen.min)), allowed.min),
                    glm::min(glm::ceil(toPixels(onScreen.max)), allowed.max)};
  if (region.Size().x <= 0 || region.Size().y <= 0) return;

  Studio& studio = PerRun<Studio>();
  studio.stageSurface.Begin(glm::ivec2(ScreenSize()), region, kClear);
  studio.painter.DrawLit(draws, {projection, &studio.light});
  studio.stageSurface.BlendToScreen(opacity);
}

const Gl::Texture& ModelPicture::GetTexture() const {
  // The whole picture is the key, so a change of any field, even the zoom, asks for another
  // texture.
  std::unique_ptr<Gl::Texture>& texture = PerRun<Studio>().pictures[*this];
  if (!texture) {
    texture = std::make_unique<Gl::Texture>();
    DrawPicture(*this, *texture);
  }
  return *texture;
}

}  // namespace Engine
