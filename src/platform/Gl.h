// Small helpers over GLES 3: programs and owned names.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>

namespace Gl {

/// Compiles and links; on failure logs the compiler's words and returns 0.
GLuint Program(const char* vertexSource, const char* fragmentSource);

/// Logs any error that GL has noted since the last call, with where it was noticed.
void CheckErrors(const char* where);

/// A GL name that deletes itself.
template <void (*Delete)(GLuint)>
class Owned {
  public:
    Owned() = default;
    explicit Owned(GLuint name) : name_(name) {}
    Owned(Owned&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.name_, 0));
        return *this;
    }
    ~Owned() { Reset(); }

    void Reset(GLuint name = 0) {
        if (name_) Delete(name_);
        name_ = name;
    }
    GLuint Get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

  private:
    GLuint name_ = 0;
};

void DeleteBuffer(GLuint name);
void DeleteTexture(GLuint name);
void DeleteVertexArray(GLuint name);
void DeleteFramebuffer(GLuint name);
void DeleteRenderbuffer(GLuint name);
void DeleteProgram(GLuint name);

using Buffer = Owned<DeleteBuffer>;
using Texture = Owned<DeleteTexture>;
using VertexArray = Owned<DeleteVertexArray>;
using Framebuffer = Owned<DeleteFramebuffer>;
using Renderbuffer = Owned<DeleteRenderbuffer>;
using ProgramName = Owned<DeleteProgram>;

Buffer NewBuffer();
Texture NewTexture();
VertexArray NewVertexArray();

/// Where an attribute starts in the bound vertex buffer, in the form that GL takes it.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// An RGBA texture of premultiplied pixels, top row first, smoothly filtered and clamped at its edges.
Texture UploadTexture(int width, int height, const void* pixels);

}  // namespace Gl
