/*
 * Holds flat-shaded triangles in plain vectors, copies them between meshes, and sends them to the
 * graphics card at the first draw. The upload and the smoothed hull are each made once and kept,
 * so the vectors must be complete before either is asked for. Shadow casters come first in the
 * index buffer, which lets both kinds of draw share it.
 */
#include "engine/render/Mesh.h"

#include <map>

namespace Engine {
namespace {

void AppendTriangles(std::vector<uint32_t>& to, const std::vector<uint32_t>& from, uint32_t base, bool flip) {
  for (size_t i = 0; i < from.size(); i += 3) {
    to.insert(to.end(), {base + from[i], base + from[i + 1 + flip], base + from[i + 2 - flip]});
  }
}

}  // namespace

glm::i8vec4 PackNormal(Vec3 normal) { return {glm::i8vec3(glm::round(Normalized(normal) * 127.0f)), 0}; }

glm::u8vec4 PackColor(Color color) { return glm::u8vec4(glm::clamp(ToVec4(color), 0.0f, 1.0f) * 255.0f + 0.5f); }

// The order gives the shader locations 0 to 3 that the vertex shaders of MeshPainter declare, so
// change both together.
Mesh::Mesh()
    : _geometry(sizeof(MeshVertex), {{Gl::Attribute::Float, 3, offsetof(MeshVertex, position)},
                                     {Gl::Attribute::SignedUnitByte, 4, offsetof(MeshVertex, normal)},
                                     {Gl::Attribute::UnitByte, 4, offsetof(MeshVertex, color)},
                                     {Gl::Attribute::Byte, 4, offsetof(MeshVertex, bones)}}) {}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint, bool castsShadows) {
  const auto base = static_cast<uint32_t>(vertices.size());
  const glm::mat3 linear(matrix);
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  // Alpha is how much a vertex glows, so the tint must leave it alone.
  const Vec4 multiplier = ToVec4(tint.WithAlpha(1));
  for (const MeshVertex& vertex : other.vertices) {
    vertices.push_back({Vec3(matrix * Vec4(vertex.position, 1)), PackNormal(forNormals * Vec3(vertex.normal)),
                        glm::u8vec4(Vec4(vertex.color) * multiplier)});
  }
  const bool isMirrored = glm::determinant(linear) < 0;
  AppendTriangles(castsShadows ? casters : details, other.casters, base, isMirrored);
  AppendTriangles(details, other.details, base, isMirrored);
  bounds.Add(other.bounds.Transformed(matrix));
}

const Gl::Geometry& Mesh::Uploaded() const {
  if (!_geometry.IsUploaded()) {
    std::vector<uint32_t> indices = casters;
    indices.insert(indices.end(), details.begin(), details.end());
    _geometry.Upload(vertices.data(), vertices.size(), indices);
  }
  return _geometry;
}

void Mesh::Draw() const { Uploaded().Draw(); }
void Mesh::DrawCasters() const { Uploaded().Draw(0, casters.size()); }

const Mesh& Mesh::Hull() const {
  if (_hull) return *_hull;
  const auto placeOf = [](const MeshVertex& v) { return std::array{v.position.x, v.position.y, v.position.z}; };
  std::map<std::array<float, 3>, Vec3> normals;
  // Faces that meet at a place each have their own vertex there; the sum of their normals points
  // between them.
  for (const MeshVertex& vertex : vertices) normals[placeOf(vertex)] += Vec3(vertex.normal);

  _hull = std::make_unique<Mesh>();
  _hull->Append(*this, Mat4(1), {}, true);
  // Append has filled in the indices and bounds but left the bones at 0, so exact copies of the
  // vertices take over.
  _hull->vertices = vertices;
  for (MeshVertex& vertex : _hull->vertices) vertex.normal = PackNormal(normals[placeOf(vertex)]);
  return *_hull;
}

}  // namespace Engine
