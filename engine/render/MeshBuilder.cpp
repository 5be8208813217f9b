/*
 * Walks a model's tree of shapes and writes each box, loft, profile and beam into one mesh as
 * flat-shaded faces. AddModel, AddCopies and AddShape call each other down the tree and hand a
 * Setting on by value, so that what one shape changes does not reach its siblings. Each solid
 * becomes a list of cross-sections for AddSolid, which applies the matrix, keeps the winding right
 * and passes faces to AddFace. The list of bone names is shared with the caller and only grows, so
 * indices already written stay valid.
 */
#include "engine/render/MeshBuilder.h"

#include <numeric>

#include "engine/core/Text.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

constexpr Color kUnknownColor{1, 0, 1};

struct Corner {
  Vec3 position;
  glm::u8vec4 bones;
};
using Polygon = std::vector<Corner>;

/// What a shape takes over from those round it.
struct Setting {
  Mat4 matrix{1};
  const ColorMap* colors = nullptr;
  const Paint* paint = nullptr;
  std::string_view bone;
  float vary = 0;
  float glow = 0;
  bool shadow = true;
  bool isHidden = false;
  // Set inside an odd number of x mirrors, where bones named Left and Right change places.
  bool swapsSides = false;
  int depth = 0;
};

/// Along the normal of the side from which the corners run clockwise, and twice the area long.
Vec3 AreaVector(const Polygon& polygon) {
  Vec3 sum(0);
  const Vec3 first = polygon[0].position;
  for (size_t i = 2; i < polygon.size(); ++i) {
    sum += glm::cross(polygon[i - 1].position - first, polygon[i].position - first);
  }
  return sum;
}

/// Cuts ears off a polygon that may be concave; gives three corner numbers for each triangle.
std::vector<int> Triangulate(const Polygon& polygon, Vec3 normal) {
  const auto turn = [&](int a, int b, int c) {
    const Vec3 from = polygon[a].position;
    return glm::dot(glm::cross(polygon[b].position - from, polygon[c].position - from), normal);
  };
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  // `at` stays put after a cut and moves on after a miss: a square 0 1 2 3 gives 0 1 2, then 0 2
  // 3. `misses` counts the tries since the last cut, so more than a full round without an ear ends
  // the search.
  for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
    const size_t tip = (at + 1) % left.size();
    const int a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
    const auto isInside = [&](int p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    const bool isEar = turn(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), isInside);
    // An outline that crosses itself has no ear left at some point: cut it anyway.
    if (!isEar && ++misses <= left.size()) {
      ++at;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

// A name found in the map wins over the paint's literal colour; with neither, the result is
// `kUnknownColor`. Alpha is not passed on, since glow is set separately.
Color Resolve(const Paint& paint, const ColorMap& colors) {
  const Color color = colors.GetOr(paint.name, paint.literal.value_or(kUnknownColor));
  return {color.r * paint.shade, color.g * paint.shade, color.b * paint.shade};
}

class Builder {
 public:
  Builder(Mesh& mesh, const ModelStyle& style, std::vector<std::string>& bones)
      : _mesh(mesh), _style(style), _bones(bones) {}

  /// `colors` are those of the models round this one, which hold over its own.
  void AddModel(const Model& model, ColorMap colors, Setting setting) {
    // Ends models that contain themselves. Depth is part of the copied setting, so it counts
    // nesting and not the number of models.
    if (++setting.depth > Model::kMaxDepth) return;
    for (const auto& [name, color] : model.colors) {
      if (!colors.Contains(name)) colors[name] = color;
    }
    // Points at this call's own map, which outlives the shapes added below.
    setting.colors = &colors;
    for (const ModelShape& shape : model.shapes) AddCopies(shape, setting);
  }

 private:
  void AddCopies(const ModelShape& shape, Setting setting) {
    if (shape.color) setting.paint = &*shape.color;
    if (!shape.bone.empty()) setting.bone = shape.bone;
    setting.vary = std::max(setting.vary, shape.vary);
    setting.glow = std::max(setting.glow, shape.glow);
    setting.shadow &= shape.shadow;
    setting.isHidden |= Contains(_style.hidden, shape.group);

    // Each bit of `flips` stands for one letter of `mirror`: for "xz", 0 is the shape itself, 1 is
    // mirrored in x, 2 in z and 3 in both.
    for (int flips = 0; flips < 1 << shape.mirror.size(); ++flips) {
      Vec3 reflection(1);
      for (size_t i = 0; i < shape.mirror.size(); ++i) {
        if (flips >> i & 1) reflection[std::clamp(shape.mirror[i] - 'x', 0, 2)] = -1;
      }
      for (int i = 0; i < shape.repeat.count; ++i) {
        const auto n = static_cast<float>(i);
        Setting copy = setting;
        copy.swapsSides ^= reflection.x < 0;
        // The rightmost matrix acts first: the shape is placed, then stepped and turned as a
        // repeat, then mirrored about its parent's origin. A yaw of 30 and a count of 3 put copies
        // at 0, 30 and 60 degrees.
        copy.matrix = glm::scale(setting.matrix, reflection) *
                      ComposeMatrix(shape.repeat.step * n, Euler(0, shape.repeat.yaw * n, 0), Vec3(1)) *
                      ComposeMatrix(shape.at, shape.turn, shape.scale);
        AddShape(shape, copy);
      }
    }
  }

  void AddShape(const ModelShape& shape, const Setting& setting) {
    if (shape.box) AddBox(*shape.box * 0.5f, shape.taper, setting);
    if (shape.loft.size() >= 2 && shape.sides >= 3) AddLoft(shape, setting);
    if (shape.profile.size() >= 3) AddProfile(shape, setting);
    for (size_t i = 1; i < shape.beam.size(); ++i) AddBar(shape.beam[i - 1], shape.beam[i], shape.width, setting);
    for (const ModelShape& inner : shape.shapes) AddCopies(inner, setting);
    if (!shape.model) return;
    ColorMap colors = *setting.colors;
    // Resolved against the map outside and not the copy being filled, so that two names can be
    // exchanged.
    for (const auto& [name, paint] : shape.colors) colors[name] = Resolve(paint, *setting.colors);
    AddModel(*shape.model, std::move(colors), setting);
  }

  void AddBox(Vec3 half, Vec2 taper, const Setting& setting) {
    const glm::u8vec4 bones = BonesOf(setting.bone, setting);
    const auto level = [&](float x, float y, float z) {
      return Polygon{{{x, y, z}, bones}, {{x, y, -z}, bones}, {{-x, y, -z}, bones}, {{-x, y, z}, bones}};
    };
    AddSolid({level(half.x, -half.y, half.z), level(half.x * taper.x, half.y, half.z * taper.y)}, setting);
  }

  void AddBar(Vec3 from, Vec3 to, float width, Setting setting) {
    // The bar is a box round the midpoint, with its z axis running from end to end. From (0, 0, 0)
    // to (0, 0, 4) with a width of 0.2, the half size is (0.1, 0.1, 2).
    setting.matrix *= ComposeMatrix((from + to) * 0.5f, LookRotation(to - from), Vec3(1));
    AddBox(Vec3(width, width, Distance(from, to)) * 0.5f, Vec2(1), setting);
  }

  void AddLoft(const ModelShape& shape, const Setting& setting) {
    std::vector<Polygon> sections;
    for (const Ring& ring : shape.loft) {
      const glm::u8vec4 bones = BonesOf(ring.bone.empty() ? setting.bone : ring.bone, setting);
      Polygon& section = sections.emplace_back();
      for (int side = 0; side < shape.sides; ++side) {
        // Half a step of turn puts a flat side, not a corner, toward +Z. Four sides and a radius
        // of 1 give corners at 0.71 along x and z, so the shape is 1.41 wide.
        const float angle = (static_cast<float>(side) + 0.5f) * 2 * kPi / static_cast<float>(shape.sides);
        const Vec3 outward(std::sin(angle) * ring.radius.x, 0, std::cos(angle) * ring.radius.y);
        section.push_back({ring.center + outward, bones});
      }
    }
    // AddSolid needs corners that run clockwise from beyond the last section, which for these
    // rings means going upward.
    if (shape.loft.back().center.y < shape.loft.front().center.y) std::reverse(sections.begin(), sections.end());
    AddSolid(std::move(sections), setting);
  }

  void AddProfile(const ModelShape& shape, const Setting& setting) {
    const glm::u8vec4 bones = BonesOf(setting.bone, setting);
    std::vector<Polygon> ends(2);
    for (const Vec2& point : shape.profile) {
      ends[0].push_back({{-shape.width / 2, point.y, point.x}, bones});
      ends[1].push_back({{shape.width / 2, point.y, point.x}, bones});
    }
    // A profile may be drawn either way round: if its corners run clockwise seen from -X, that end
    // becomes the last.
    if (AreaVector(ends[0]).x < 0) std::swap(ends[0], ends[1]);
    AddSolid(std::move(ends), setting);
  }

  /// Joins and caps cross-sections whose corners run clockwise when seen from beyond the last.
  void AddSolid(std::vector<Polygon> sections, const Setting& setting) {
    // Drawn even for a hidden shape, so that hiding a group does not shift the random numbers of
    // the shapes after it.
    const float shade = 1 + setting.vary * _random.Range(-1.0f, 1.0f);
    if (setting.isHidden) return;
    const Color color = setting.paint ? Resolve(*setting.paint, *setting.colors) : Color{};
    _color = PackColor({color.r * shade, color.g * shade, color.b * shade, setting.glow});
    _indices = setting.shadow ? &_mesh.casters : &_mesh.details;

    const bool isMirrored = glm::determinant(setting.matrix) < 0;
    for (Polygon& section : sections) {
      for (Corner& corner : section) corner.position = Vec3(setting.matrix * Vec4(corner.position, 1));
      if (isMirrored) std::reverse(section.begin(), section.end());
    }
    for (size_t level = 1; level < sections.size(); ++level) {
      const Polygon& low = sections[level - 1];
      const Polygon& high = sections[level];
      for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        AddFace({low[i], low[next], high[next], high[i]});
      }
    }
    AddFace(sections.back());
    // A box with no height is a mark on the ground, which is only seen from above.
    if (sections.size() == 2 && sections[0][0].position == sections[1][0].position) return;
    // The first section is seen from the other side, so its corners are taken backwards.
    AddFace({sections.front().rbegin(), sections.front().rend()});
  }

  void AddFace(const Polygon& face) {
    const Vec3 area = AreaVector(face);
    // The cap of a ring with no radius has no area and so no normal; the sides that meet there are
    // still drawn, as triangles.
    if (glm::length(area) < 1e-9f) return;
    const Vec3 normal = glm::normalize(area);
    const auto base = static_cast<uint32_t>(_mesh.vertices.size());
    for (const Corner& corner : face) {
      _mesh.vertices.push_back({corner.position, PackNormal(normal), _color, corner.bones});
      _mesh.bounds.Add(corner.position);
    }
    for (const int corner : Triangulate(face, normal)) _indices->push_back(base + corner);
  }

  // "A+B" gives two indices. A single name fills both, so that the shader's average of two
  // matrices is just that bone's.
  glm::u8vec4 BonesOf(std::string_view names, const Setting& setting) {
    const size_t plus = names.find('+');
    const int first = BoneIndex(names.substr(0, plus), setting.swapsSides);
    return {first, plus == names.npos ? first : BoneIndex(names.substr(plus + 1), setting.swapsSides), 0, 0};
  }

  int BoneIndex(std::string_view written, bool swapsSides) {
    std::string name(written);
    if (swapsSides) {
      name = name.find("Left") != name.npos ? ReplaceAll(name, "Left", "Right") : ReplaceAll(name, "Right", "Left");
    }
    AddUnique(_bones, name);
    // Bones past the limit share the last index, which keeps it inside the shader's array.
    return std::min(IndexOf(_bones, name), SkinnedMeshRenderer::kMaxBones - 1);
  }

  Mesh& _mesh;
  const ModelStyle& _style;
  std::vector<std::string>& _bones;
  RandomStream _random;
  glm::u8vec4 _color{0};
  std::vector<uint32_t>* _indices = nullptr;
};

}  // namespace

std::unique_ptr<Mesh> BuildMesh(const Model& model, const ModelStyle& style, std::vector<std::string>& bones) {
  auto mesh = std::make_unique<Mesh>();
  // The empty name at index 0 serves shapes without a bone; skinning lets it follow the renderer
  // itself.
  if (bones.empty()) bones.emplace_back();
  Builder(*mesh, style, bones).AddModel(model, style.colors, {});
  return mesh;
}

}  // namespace Engine
