/*
 * Wraps OpenGL ES objects and state for the renderer. Programs, textures, buffers and framebuffers
 * are created on first use and held in a Name together with the function that deletes them. The
 * calls act on whatever the context has bound, so order matters: a shader is used before its
 * uniforms are set, a geometry is uploaded before it is drawn, and a target is bound before it is
 * cleared.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine::Gl {
namespace {

// The version line must come first in a shader, so the sources leave it out. The language gives
// sampler2DShadow no default precision, nor float in fragment shaders.
constexpr const char* kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
constexpr int kSamples = 4;

template <auto Generate, auto Delete>
Name Make() {
  GLuint id = 0;
  Generate(1, &id);
  // The delete function is a template argument, so the lambda captures nothing.
  return {id, [](unsigned made) { Delete(1, &made); }};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Rounding the corners rather than the size lets neighbours that share an edge at 10.4 both use
// 10, with no gap or overlap. An inverted rectangle becomes empty instead of getting a negative
// size, which GL rejects.
glm::ivec4 Corners(Rect pixels) { return glm::ivec4(glm::round(Vec4(pixels.min, glm::max(pixels.min, pixels.max)))); }

/// Throws with the driver's log when a shader's compiling or a program's linking failed.
template <class GetStatus, class GetLog>
void RequireStatus(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog, std::string_view step) {
  GLint succeeded = 0;
  getStatus(name, status, &succeeded);
  if (succeeded) return;
  char message[1024] = "";
  getLog(name, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("a shader does not {}: {}", step, message));
}

void AddStage(GLuint program, GLenum stage, const std::string& source) {
  // Deleted at the end of the scope, also when compiling throws. An attached shader lives on until
  // its program lets go of it.
  const Name shader(glCreateShader(stage), glDeleteShader);
  const char* parts[] = {kPreamble, source.c_str()};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile");
  glAttachShader(program, shader);
}

// The stored format and the layout of the caller's pixels; GL ES accepts only certain
// combinations, so they are chosen together.
struct PixelLayout {
  GLint stored;
  GLenum channels;
  GLenum type;
};

PixelLayout LayoutOf(Format format) {
  if (format == Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
  if (format == Format::Depth) return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Attaches to the framebuffer that is bound, so the caller binds its own first. It must also keep
// the returned name, which owns the storage.
Name AttachMultisampled(GLenum attachment, GLenum format, glm::ivec2 size) {
  Name buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Counters& FrameCounters() {
  static Counters counters;
  return counters;
}

// Sets everything it covers on each call, so a caller need not know what was drawn before.
void SetState(Blend blend, Depth depth, Cull cull) {
  Switch(GL_BLEND, blend != Blend::Off);
  // Alpha is blended alike in both modes so that coverage adds up: 0.5 over 0.5 gives 0.75.
  glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
  Switch(GL_CULL_FACE, cull != Cull::Off);
  // Clockwise triangles are the front ones, the opposite of GL's default.
  glFrontFace(GL_CW);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetViewport(Rect pixels) {
  const glm::ivec4 box = Corners(pixels);
  glViewport(box.x, box.y, box.z - box.x, box.w - box.y);
}

void SetScissor(std::optional<Rect> pixels) {
  Switch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const glm::ivec4 box = Corners(*pixels);
  glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
}

std::optional<Rect> Scissor() {
  if (!glIsEnabled(GL_SCISSOR_TEST)) return std::nullopt;
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  return Rect{Vec2(box[0], box[1]), Vec2(box[0] + box[2], box[1] + box[3])};
}

// The scissor limits what is cleared; the viewport does not.
void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // Clearing obeys the depth mask, which SetState may have left off. Writing stays on afterwards.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Finish() { glFinish(); }

void Shader::Use() {
  if (!_program) {
    Name program(glCreateProgram(), glDeleteProgram);
    AddStage(program, GL_VERTEX_SHADER, _vertex);
    AddStage(program, GL_FRAGMENT_SHADER, _fragment);
    glLinkProgram(program);
    RequireStatus(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link");
    // Stored only after linking has succeeded, so a failed shader throws again at the next use
    // instead of drawing with a broken program.
    _program = std::move(program);
  }
  glUseProgram(_program);
}

int Shader::Locate(const char* uniform) {
  for (const auto& [name, location] : _locations) {
    if (name == uniform) return location;
  }
  // Needs the linked program. A uniform that the shader lacks or does not use gives -1, which is
  // remembered as well and which GL ignores when setting.
  return _locations.emplace_back(uniform, glGetUniformLocation(_program, uniform)).second;
}

// Like the other overloads, writes to the program in use, so Use must come first.
void Shader::Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }
void Shader::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
void Shader::Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

// The span must not be empty, as its first element is read. Matrices are stored by column, as GL
// expects, so nothing is transposed.
void Shader::Set(const char* uniform, std::span<const Mat4> values) {
  glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

void Texture::Upload(int width, int height, Format format, const void* pixels) {
  if (!_name) _name = Make<glGenTextures, glDeleteTextures>();
  _size = {width, height};
  _format = format;
  Bind();
  const PixelLayout layout = LayoutOf(format);
  // By default GL expects rows to start at multiples of four bytes: a one-byte format 5 pixels
  // wide would be read as if each row took 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, width, height, 0, layout.channels, layout.type, pixels);
  // GL's default filter wants mipmaps, without which the texture would be incomplete. This also
  // undoes the filter that GenerateMipmaps sets.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lets a sampler2DShadow return the result of a depth comparison instead of the depth.
  if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// The pixels must be in the format of the last Upload and the area must lie within its size.
// Smaller mipmap levels keep the old picture until they are generated again.
void Texture::Update(int x, int y, int width, int height, const void* pixels) {
  Bind();
  const PixelLayout layout = LayoutOf(_format);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout.channels, layout.type, pixels);
}

void Texture::GenerateMipmaps() {
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _name);
}

void Geometry::Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices, bool everyFrame) {
  if (!_array) CreateBuffers();
  const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  // The index buffer's binding belongs to the vertex array, so the array is bound before the
  // indices are filled. The vertex buffer's binding does not, so it is bound separately.
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * _vertexSize), vertices, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  _indexCount = indices.size();
}

void Geometry::CreateBuffers() {
  _array = Make<glGenVertexArrays, glDeleteVertexArrays>();
  _vertices = Make<glGenBuffers, glDeleteBuffers>();
  _indices = Make<glGenBuffers, glDeleteBuffers>();
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  // An attribute's place in the layout is its location in the shader.
  for (GLuint location = 0; location < _layout.size(); ++location) {
    // Indexed by the attribute's type, so the order must match that enum.
    constexpr GLenum kTypes[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_BYTE};
    const Attribute& attribute = _layout[location];
    // Unit bytes reach the shader as fractions, 255 as 1; other bytes arrive as whole numbers, 255
    // as 255.
    const bool isUnit = attribute.type == Attribute::UnitByte || attribute.type == Attribute::SignedUnitByte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.count, kTypes[attribute.type], isUnit, static_cast<GLsizei>(_vertexSize),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

// Counts in indices, not bytes or triangles: starting at 6 skips 24 bytes, which is two triangles.
void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
  if (indexCount == 0) return;
  glBindVertexArray(_array);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  ++FrameCounters().drawCalls;
  FrameCounters().triangles += static_cast<int>(indexCount / 3);
}

// Refers to the texture without owning it, and leaves this target bound.
void Target::Attach(const Texture& texture, Format format) {
  if (!_framebuffer) _framebuffer = Make<glGenFramebuffers, glDeleteFramebuffers>();
  Bind();
  const GLenum attachment = format == Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void Target::AllocateMultisampled(glm::ivec2 size) {
  // An unchanged size returns before binding, so a caller cannot count on the target being bound
  // afterwards.
  if (size == _size) return;
  _size = size;
  _framebuffer = Make<glGenFramebuffers, glDeleteFramebuffers>();
  Bind();
  _color = AttachMultisampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  _depth = AttachMultisampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void Target::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

void Target::ResolveTo(const Target& destination, Rect pixels) const {
  const glm::ivec4 box = Corners(pixels);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer);
  // Resolving samples requires the same rectangle on both sides, so nothing can be moved or scaled
  // here. The scissor applies to the destination.
  glBlitFramebuffer(box.x, box.y, box.z, box.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  destination.Bind();
}

Bitmap Target::Read(glm::ivec2 size) const {
  const size_t pitch = 4 * static_cast<size_t>(size.x);
  Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(pitch * size.y)};
  Bind();
  // Works only on a target without multisampling; others are resolved first.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](int y) { return bitmap.pixels.data() + pitch * y; };
  // GL delivers the bottom row first, so the rows are swapped end for end. With a height of 5,
  // rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return bitmap;
}

const Target& Target::Screen() {
  // Never given a framebuffer, so binding it selects the default one, number 0.
  static const Target kScreen;
  return kScreen;
}

}  // namespace Engine::Gl
