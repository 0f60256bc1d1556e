/*
 * Wraps the OpenGL ES calls that the drawing passes share: building programs, giving textures and
 * renderbuffers their storage, copying between framebuffers, and keeping a mesh with its vertex
 * layout. It all acts on the current context and its bindings, so a context must exist first, and
 * what a function binds often stays bound for the caller. A shader that fails to build, or a
 * framebuffer that cannot be completed, ends in a `GraphicsError` thrown out of the constructor.
 */
#include "platform/render/gpu/gl.h"

#include "platform/window.h"

namespace zel::gl {
namespace {

// Low precision, which samplers have by default, costs a software rasteriser a rounding of every texel.
constexpr std::string_view preamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";

template <class ReadLog>
[[noreturn]] void failWithLog(GLuint object, ReadLog readLog) {
    // Zeroed, so that the text ends properly even if the driver writes no log.
    std::array<char, 1024> log{};
    readLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    throw GraphicsError(std::string("the graphics driver refused a shader: ") + log.data());
}

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version line before anything else, so the preamble precedes even the defines
    // that a caller put in front.
    const std::string whole = std::string(preamble) + source;
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while attached to the program, so its
    // status and log can still be read below.
    glDeleteShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) failWithLog(shader, glGetShaderInfoLog);
}

void attachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is plain storage. Colour and depth must agree in their sample count, or
    // the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    attachShader(id, GL_VERTEX_SHADER, vertexSource);
    attachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) failWithLog(id, glGetProgramInfoLog);
}

// The cache compares the pointers, not the text, which is why names must be literals. A uniform
// that the program lacks gives -1; that is remembered too, and OpenGL ignores a value set there.
GLint Program::locate(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id, name);
    return entry->second;
}

void allocate(const Texture& texture, GLenum format, glm::ivec2 size, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage cannot be resized afterwards: a new size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a bone numbered 2 arrives as 2/255, and the solid vertex shader
    // multiplies by 255 to get it back.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Samples can be resolved only between equal sizes. A copy that includes depth needs equal sizes
// as well, since OpenGL allows depth no linear filter.
void copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, what,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

bool hasDepth(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Stays 0 if there is no depth attachment to ask about, because a failed query writes nothing.
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits > 0;
}

Target::Target(glm::ivec2 pixels, Format format) : size(pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Samples go into a renderbuffer, which no shader can read, and `picture` then has no storage.
    // Without samples the colour is a texture, so that a later pass can read it.
    if (format.samples > 0) {
        attachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, format.samples);
    } else {
        allocate(picture, GL_RGBA8, size, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    }
    if (format.hasDepth) attachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, format.samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("the graphics driver cannot draw a picture of this size");
    }
}

// The vertex array remembers the index buffer and, through each attribute, the vertex buffer. So
// it must be bound before them, and `draw` needs to bind nothing else.
MeshBuffer::MeshBuffer(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    // Otherwise the next index buffer that anyone binds would replace this mesh's own.
    glBindVertexArray(0);
}

void MeshBuffer::draw(int firstIndex, int indexCount) const {
    glBindVertexArray(layout);
    // The offset is in bytes: first index 30 starts at byte 120.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace zel::gl
