#pragma once

// Owners for the few kinds of OpenGL object that drawing needs.

#include <GLES3/gl3.h>

#include <map>
#include <string>

#include "platform/render/mesh.h"

namespace zel::gl {

template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &id); }
    Name(const Name&) = delete;
    ~Name() { release(1, &id); }
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources come without their version and precision lines. Throws `GraphicsError`.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void use() const { glUseProgram(id); }

    // These act on the program in use. Names are string literals.
    void set(const char* name, int value) { glUniform1i(locate(name), value); }
    void set(const char* name, float value) { glUniform1f(locate(name), value); }
    void set(const char* name, Vec3 value) { glUniform3fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec4 value) { glUniform4fv(locate(name), 1, &value.x); }
    void set(const char* name, Color value) { set(name, Vec4{value.r, value.g, value.b, value.a}); }
    void set(const char* name, const Mat4& value) { glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x); }
    void set(const char* name, std::span<const Vec4> values) {
        glUniform4fv(locate(name), static_cast<GLsizei>(values.size()), &values[0].x);
    }

private:
    GLint locate(const char* name);

    GLuint id = glCreateProgram();
    std::map<const char*, GLint> locations;
};

/// Binds the texture, gives it one level of storage, and clamps it to its edges.
void allocate(const Texture& texture, GLenum format, glm::ivec2 size, GLint filter);
/// Describes one attribute of the bound vertex array and buffer. Bytes reach the shader as 0..1.
void attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);
/// Leaves `to` bound.
void copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, GLbitfield what = GL_COLOR_BUFFER_BIT);
/// Whether the framebuffer, 0 for the window's, has a depth buffer. Leaves it bound.
bool hasDepth(GLuint framebuffer);

/// Something to draw into.
class Target {
public:
    struct Format {
        int samples = 0;
        bool hasDepth = false;
    };

    Target(glm::ivec2 pixels, Format format);

    const glm::ivec2 size;
    const Framebuffer framebuffer;
    const Texture picture;  ///< Only without samples.

private:
    Renderbuffer color;
    Renderbuffer depth;
};

class MeshBuffer {
public:
    MeshBuffer(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);

    void draw(int firstIndex, int indexCount) const;

private:
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

}  // namespace zel::gl
