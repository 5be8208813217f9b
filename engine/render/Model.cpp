/*
 * Turns the text of paints, rings and repetitions into values, checks a model's shapes, and keeps
 * the meshes built from them. The Read methods judge one value at a time, while Validate walks the
 * whole tree once names and placed models can be looked up. GetMesh builds a mesh when a style is
 * first asked for and stores it beside that style. The same build fills the list of bones, which
 * is why Bones may have to start one.
 */
#include "engine/render/Model.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Reader.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Text.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

/// A part may leave a colour to the models that place it, so any model's name will do.
bool IsKnown(const Paint& paint, const Model& owner) {
  if (paint.literal || owner.colors.Contains(paint.name)) return true;
  const std::vector<Model*> models = Assets::All<Model>();
  return std::any_of(models.begin(), models.end(), [&](Model* model) { return model->colors.Contains(paint.name); });
}

// Lists inside a model keep the depth, and a placed model adds one. Counting from 1, a chain of
// eight models passes and a ninth fails, so a model that places itself ends the recursion at depth
// 9.
bool PlacesTooDeep(const std::vector<ModelShape>& shapes, int depth) {
  return depth > Model::kMaxDepth || std::any_of(shapes.begin(), shapes.end(), [&](const ModelShape& shape) {
           return PlacesTooDeep(shape.shapes, depth) || (shape.model && PlacesTooDeep(shape.model->shapes, depth + 1));
         });
}

void CheckShapes(const std::vector<ModelShape>& shapes, const Model& owner, ContentCheck& check) {
  const auto checkPaint = [&](const Paint& paint) {
    check.Require(IsKnown(paint, owner), "shapes", "a colour or the name of one, not \"" + paint.name + "\"");
  };
  for (const ModelShape& shape : shapes) {
    const bool isSomething = shape.box || shape.loft.size() >= 2 || shape.profile.size() >= 3 ||
                             shape.beam.size() >= 2 || shape.model || !shape.shapes.empty();
    check.Require(isSomething, "shapes", "a box, a loft (2 rings), a profile (3 corners), a beam, a model or shapes");
    check.Require(shape.sides >= 3, "shapes", "at least 3 sides");
    check.Require(shape.mirror.size() <= 3 && shape.mirror.find_first_not_of("xyz") == std::string::npos, "shapes",
                  "a mirror made of x, y and z");
    if (shape.color) checkPaint(*shape.color);
    for (const auto& [name, paint] : shape.colors) checkPaint(paint);
    CheckShapes(shape.shapes, owner, check);
  }
}

}  // namespace

void Paint::Read(const Node& node, Reader& reader) {
  const std::vector<std::string_view> parts = Split(reader.Scalar(node, "a colour"), '*');
  // `paint*0.8` gives two parts and the factor 0.8; without a star the factor is 1. The lines
  // below use the first part and the factor unchecked, so they rely on Fail not returning.
  const std::optional<double> factor = parts.size() == 2 ? ParseDouble(Trimmed(parts[1])) : 1;
  if (parts.empty() || parts.size() > 2 || !factor) reader.Fail(node, "a colour, or one times a number");
  name = Trimmed(parts[0]);
  shade = static_cast<float>(*factor);
  // A name found neither here nor in the palette is no error yet: the literal stays empty and
  // CheckShapes looks among the models' colours.
  if (name.starts_with('#')) {
    literal = Color::Parse(name);
    if (!literal) reader.Fail(node, "a colour such as \"#rrggbb\"");
  } else if (const Color* named = Project().palette.Find(name)) {
    literal = *named;
  }
}

void Ring::Read(const Node& node, Reader& reader) {
  std::span<const Node> items = reader.Items(node);
  // A last item that is no number is the bone. It is cut off first, so that the count below sees
  // numbers alone: `[1, 0.2, Shin]` leaves two.
  if (!items.empty() && items.back().IsScalar() && !ParseDouble(items.back().text)) {
    bone = items.back().text;
    items = items.first(items.size() - 1);
  }
  if (items.size() != 2 && items.size() != 3 && items.size() != 5) {
    reader.Fail(node, "[y, radius], [y, radiusX, radiusZ] or [y, radiusX, radiusZ, x, z]");
  }
  // `[1, 0.2]` gives the centre (0, 1, 0) and the radii (0.2, 0.2); `[1, 0.2, 0.3, 0.1, 0.4]`
  // gives (0.1, 1, 0.4) and (0.2, 0.3).
  const auto number = [&](size_t i, float absent) { return i < items.size() ? reader.Read<float>(items[i]) : absent; };
  center = {number(3, 0), number(0, 0), number(4, 0)};
  radius = {number(1, 0), number(2, number(1, 0))};
}

void Repetition::Read(const Node& node, Reader& reader) {
  const std::span<const Node> items = reader.Items(node);
  if (items.size() != 4 && items.size() != 5) reader.Fail(node, "[count, x, y, z] or [count, x, y, z, yaw]");
  count = reader.Read<int>(items[0]);
  if (count < 1 || count > 1000) reader.Fail(items[0], "a count from 1 to 1000");
  step = {reader.Read<float>(items[1]), reader.Read<float>(items[2]), reader.Read<float>(items[3])};
  if (items.size() == 5) yaw = reader.Read<float>(items[4]);
}

bool ModelStyle::operator==(const ModelStyle& other) const {
  const auto hidesAll = [](const std::vector<std::string>& groups, const std::vector<std::string>& hider) {
    return std::all_of(groups.begin(), groups.end(), [&](const std::string& group) { return Contains(hider, group); });
  };
  const auto hasAll = [](const ColorMap& colors, const ColorMap& owner) {
    return std::all_of(colors.begin(), colors.end(), [&](const auto& entry) {
      const Color* owned = owner.Find(entry.first);
      return owned && *owned == entry.second;
    });
  };
  // Hidden groups are compared both ways because the list may hold duplicates. For colours one way
  // is enough once the sizes agree, as a name occurs once in a map.
  return hidesAll(hidden, other.hidden) && hidesAll(other.hidden, hidden) && colors.size() == other.colors.size() &&
         hasAll(colors, other.colors);
}

Model::Model() = default;
Model::~Model() = default;

const Mesh& Model::GetMesh(const ModelStyle& style) const {
  // Entries stay for the model's life, and each mesh has its own allocation, so references handed
  // out earlier survive the growth of this vector.
  for (const auto& [builtStyle, mesh] : _meshes) {
    if (builtStyle == style) return *mesh;
  }
  return *_meshes.emplace_back(style, BuildMesh(*this, style, _bones)).second;
}

Bounds Model::GetBounds() const { return GetMesh().bounds; }

const std::vector<std::string>& Model::Bones() const {
  // Any style's build fills the list, so the default one is built only when there is none.
  if (_meshes.empty()) GetMesh();
  return _bones;
}

void Model::Validate(ContentCheck& check) const {
  CheckShapes(shapes, *this, check);
  check.Require(!PlacesTooDeep(shapes, 1), "shapes", "no model that places itself");
}

}  // namespace Engine
