#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

// Thin owners of OpenGL ES 3 objects. Constructing and destroying one needs no context; every other call does, so make
// those only while drawing.
namespace Engine::Gl {

/// What has been drawn since the frame began, over all passes.
struct Counters {
  int drawCalls = 0;
  int triangles = 0;
};
Counters& FrameCounters();

/// Alpha takes straight colours; Premultiplied ones that are already multiplied by their alpha.
enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back, Front };
void SetState(Blend blend, Depth depth = Depth::Off, Cull cull = Cull::Off);

// Rectangles are pixels from the bottom left.
void SetViewport(Rect pixels);
void SetScissor(std::optional<Rect> pixels);
std::optional<Rect> Scissor();
void Clear(Color color);
void ClearDepth();
/// Waits until all that was asked for has been drawn.
void Finish();

/// The name of a GL object, which it deletes.
class Name {
 public:
  using Deleter = void (*)(unsigned);
  Name() = default;
  Name(unsigned id, Deleter deleter) : _id(id), _deleter(deleter) {}
  Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
  Name& operator=(Name other) noexcept {
    std::swap(_id, other._id);
    std::swap(_deleter, other._deleter);
    return *this;
  }
  ~Name() {
    if (_id) _deleter(_id);
  }
  operator unsigned() const { return _id; }

 private:
  unsigned _id = 0;
  Deleter _deleter = nullptr;
};

/// A program, compiled at its first use. The sources leave out `#version` and the default precisions.
class Shader {
 public:
  Shader(std::string vertex, std::string fragment) : _vertex(std::move(vertex)), _fragment(std::move(fragment)) {}

  /// Throws with the compiler's message.
  void Use();
  // For the shader in use. The uniform's name must be a literal: it is remembered by its address.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, Vec2 value);
  void Set(const char* uniform, Vec3 value);
  void Set(const char* uniform, Vec4 value);
  void Set(const char* uniform, const Mat4& value) { Set(uniform, std::span(&value, 1)); }
  void Set(const char* uniform, std::span<const Mat4> values);

 private:
  int Locate(const char* uniform);

  std::string _vertex;
  std::string _fragment;
  Name _program;
  std::vector<std::pair<const char*, int>> _locations;
};

/// Red is one byte a pixel. A Depth texture is sampled by comparison.
enum class Format { Rgba, Red, Depth };

/// A linearly filtered, clamped picture. The first row given is at v = 0.
class Texture {
 public:
  /// `pixels` may be null.
  void Upload(int width, int height, Format format, const void* pixels);
  void Upload(const Bitmap& bitmap) { Upload(bitmap.width, bitmap.height, Format::Rgba, bitmap.pixels.data()); }
  /// Replaces a part, from tightly packed rows.
  void Update(int x, int y, int width, int height, const void* pixels);
  void GenerateMipmaps();
  void Bind(int unit = 0) const;

  bool IsUploaded() const { return _name != 0; }
  glm::ivec2 Size() const { return _size; }
  unsigned Id() const { return _name; }

 private:
  Name _name;
  glm::ivec2 _size{0};
  Format _format = Format::Rgba;
};

/// One input of a vertex shader. Its location is its index in the layout.
struct Attribute {
  /// UnitByte arrives as 0 to 1, SignedUnitByte as -1 to 1, Byte as 0 to 255.
  enum Type { Float, UnitByte, SignedUnitByte, Byte };

  Type type;
  int count;
  size_t offset;
};

/// Indexed triangles on the graphics card.
class Geometry {
 public:
  Geometry(size_t vertexSize, std::vector<Attribute> layout) : _vertexSize(vertexSize), _layout(std::move(layout)) {}

  /// Replaces the contents; `everyFrame` tells the driver that they will not last.
  void Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices, bool everyFrame = false);
  bool IsUploaded() const { return _array != 0; }
  /// One counted draw call with the shader in use.
  void Draw(size_t firstIndex, size_t indexCount) const;
  void Draw() const { Draw(0, _indexCount); }

 private:
  void CreateBuffers();

  size_t _vertexSize;
  std::vector<Attribute> _layout;
  Name _array;
  Name _vertices;
  Name _indices;
  size_t _indexCount = 0;
};

/// Somewhere to draw other than the screen.
class Target {
 public:
  /// Draws into a colour or a depth texture, which must outlive the use.
  void Attach(const Texture& texture, Format format);
  /// Draws into multisampled colour and depth of its own; does nothing when it already has that size.
  void AllocateMultisampled(glm::ivec2 size);
  void Bind() const;
  /// Smooths a region into the same place of another target, and leaves that one bound.
  void ResolveTo(const Target& destination, Rect pixels) const;
  Bitmap Read(glm::ivec2 size) const;

  /// The window's own framebuffer.
  static const Target& Screen();

 private:
  Name _framebuffer;
  Name _color;
  Name _depth;
  glm::ivec2 _size{0};
};

}  // namespace Engine::Gl
