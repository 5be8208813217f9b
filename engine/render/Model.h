#pragma once

#include "engine/Engine.h"
#include "engine/render/Bounds.h"

namespace Engine {

class Mesh;
class Model;

/// Colours by the names that a model gives them.
using ColorMap = OrderedMap<std::string, Color>;

/// A shape's colour: a literal or one of the model's names, perhaps darkened or lightened as in `paint*0.8`.
struct Paint {
  void Read(const Node& node, Reader& reader);

  std::string name;
  std::optional<Color> literal;  ///< What the text means where no model knows the name.
  float shade = 1;
};

/// A cross-section of a loft: `[y, radius]`, `[y, radiusX, radiusZ]` or `[y, radiusX, radiusZ, x, z]`, then optionally
/// the bone that it follows, or two as in `Thigh+Shin`.
struct Ring {
  void Read(const Node& node, Reader& reader);

  Vec3 center{0};
  Vec2 radius{0};
  std::string bone;
};

/// Copies in a row: `[count, x, y, z]` gives the step between them; a fifth number turns each further about Y.
struct Repetition {
  void Read(const Node& node, Reader& reader);

  int count = 1;
  Vec3 step{0};
  float yaw = 0;
};

/// One entry of a model: a box, a loft, an extruded profile, a beam, another model, or a list of shapes.
struct ModelShape {
  std::optional<Vec3> box;
  Vec2 taper{1};  ///< The share of a box's width and depth that is left at its top.
  std::vector<Ring> loft;
  int sides = 8;
  std::vector<Vec2> profile;  ///< (z, y) corners, extruded along X.
  std::vector<Vec3> beam;     ///< Points joined by square bars.
  float width = 0.1f;         ///< Of a profile or a beam.
  Handle<Model> model;
  OrderedMap<std::string, Paint> colors;  ///< Replace the placed model's.
  std::vector<ModelShape> shapes;

  Vec3 at{0};
  Quat turn = kNoRotation;
  Vec3 scale{1};
  Repetition repeat;
  std::string mirror;  ///< Axes, such as "x" or "xz". Across X, "Left" and "Right" swap in the names of bones.

  // These pass down to the shapes inside.
  std::optional<Paint> color;
  float vary = 0;  ///< Each shape is lighter or darker by up to this share.
  float glow = 0;  ///< 1 ignores the light.
  bool shadow = true;
  std::string bone;
  std::string group;

  RECORD(FIELDS(box, taper, loft, sides, profile, beam, width, model, colors, shapes, at, turn, scale, repeat, mirror,
                color, vary, glow, shadow, bone, group))
};

/// How one user wants a model to look.
struct ModelStyle {
  /// The order in which groups were hidden or colours set makes no other look, so it makes no other mesh either.
  bool operator==(const ModelStyle& other) const;

  ColorMap colors;
  std::vector<std::string> hidden;  ///< Groups.
};

/// A flat-shaded object described by shapes, and turned into a mesh when first needed.
class Model : public Asset {
 public:
  Model();
  ~Model() override;

  /// Built once for each style, and valid for the rest of the run.
  const Mesh& GetMesh(const ModelStyle& style = {}) const;
  Bounds GetBounds() const;
  /// The bones that the meshes' vertices count through; the first, unnamed, is the renderer's own object.
  const std::vector<std::string>& Bones() const;
  void Validate(ContentCheck& check) const override;

  static constexpr int kMaxDepth = 8;  ///< Of models placed in models.

  ColorMap colors;  ///< Defaults: a model that places this one replaces those of the same name.
  std::vector<ModelShape> shapes;
  OrderedMap<std::string, Vec3> points;  ///< Named places, such as a gun's muzzle.

 private:
  mutable std::vector<std::pair<ModelStyle, std::unique_ptr<Mesh>>> _meshes;
  mutable std::vector<std::string> _bones;

  REFLECT(Model, Asset, FIELDS(colors, shapes, points))
};

}  // namespace Engine
