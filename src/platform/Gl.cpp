/*
 * Builds shader programs, reports GL errors and creates or deletes the names that the Owned
 * wrappers hold. Program compiles both stages before linking, and failures come back as 0 with the
 * log written. The functions work on the current GL context and leave some state changed, such as
 * the texture bound by UploadTexture.
 */
#include "platform/Gl.h"

#include <vector>

#include "engine/Log.h"

namespace Gl {
namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::vector<char> text(4096);
        // The log is cut to the buffer's 4096 bytes, the closing zero included.
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log("shader does not compile: {}", text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint Program(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages were compiled before this test, so errors in both reach the log in one run.
    // Deleting name 0 does nothing, so the failed one needs no check.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are merely marked for deletion here; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> text(4096);
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log("shaders do not link: {}", text.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void CheckErrors(const char* where) {
    // GL can hold several error flags, and each call returns and clears one, so it is asked until
    // none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        Log("GL error {:#x} in {}", error, where);
    }
}

// Plain functions with one signature, so that they can be template arguments of Owned, which does
// not call them for 0.
void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
void DeleteProgram(GLuint name) { glDeleteProgram(name); }

Buffer NewBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return Buffer(name);
}

Texture NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return Texture(name);
}

VertexArray NewVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return VertexArray(name);
}

Texture UploadTexture(int width, int height, const void* pixels) {
    Texture texture = NewTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and not sample its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace Gl
