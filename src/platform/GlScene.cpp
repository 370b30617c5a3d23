#include "platform/GlScene.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x3.hpp>
#include <span>
#include <string>

#include "engine/Image.h"
#include "engine/Log.h"

namespace {

// Lighting is worked out at the corners: the triangles are what cost, and flat faces need nothing finer. Looking up
// a bone's matrix costs at every corner too, so a mesh without a pose has a shader of its own that never does. Nor
// does a figure whose bones only turn, move and scale evenly need a matrix of their own for its normals: the bones'
// own carry them, and looking up one matrix a corner instead of two makes a crowd of figures far cheaper.
constexpr const char* VERSION = "#version 300 es\n";
constexpr std::array<const char*, 3> POSING{"", "#define POSED\n#define EVEN\n", "#define POSED\n"};

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in uint a_bone;

#ifdef EVEN
uniform mat4x3 u_bones[16];  // by bone, from the mesh to the world
uniform mat4 u_viewProjection;
#else
uniform mat4 u_toClip[16];  // by bone, from the mesh to the view's clip space
uniform mat3 u_normals[16];
#endif
uniform int u_lastBone;
uniform vec4 u_color;
uniform float u_lit;
uniform vec3 u_toSun;
uniform vec3 u_sun;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform float u_textureScale;

out vec4 v_color;
out vec2 v_uv;

void main() {
#ifdef POSED
    int bone = min(int(a_bone), u_lastBone);
#else
    const int bone = 0;
#endif
#ifdef EVEN
    mat4x3 toWorld = u_bones[bone];
    gl_Position = u_viewProjection * vec4(toWorld * vec4(a_position, 1.0), 1.0);
    vec3 normal = normalize(mat3(toWorld) * a_normal);
#else
    gl_Position = u_toClip[bone] * vec4(a_position, 1.0);
    vec3 normal = normalize(u_normals[bone] * a_normal);
#endif
    vec3 light = mix(u_ground, u_sky, normal.y * 0.5 + 0.5) + u_sun * max(dot(normal, u_toSun), 0.0);
    vec4 color = a_color * u_color;
    v_color = vec4(color.rgb * mix(vec3(1.0), light, u_lit) * color.a, color.a);
    v_uv = vec2(0.5 + a_position.x * u_textureScale, 0.5 - a_position.z * u_textureScale);
}
)";

// Most meshes have no texture, and the software renderer would pay for a branch on every pixel.
constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
in vec4 v_color;
out vec4 o_color;

void main() {
    o_color = v_color;
}
)";

constexpr const char* TEXTURED_FRAGMENT_SHADER = R"(
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;

void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

bool IsLit(Shader shader) {
    return shader == Shader::Lit || shader == Shader::Tinted || shader == Shader::LitTransparent;
}

// How strongly a tint brighter than full colours a lit see-through surface.
constexpr float OVERBRIGHTHUE = 0.6f;

// A lit see-through surface gives off no light of its own. Multiplied by a tint far brighter than full, such as the
// electric fence's, every face would come out the same flat colour, its shading and outline gone: such a tint colours
// the surface by its hue instead, and leaves it its light and shade.
Color LitTint(Color tint) {
    const float top = std::max({tint.r, tint.g, tint.b});
    if (top <= 1) return tint;
    const Color hue{tint.r / top, tint.g / top, tint.b / top, tint.a};
    const auto toward = [](float hueOf) { return 1 + (hueOf - 1) * OVERBRIGHTHUE; };
    return {toward(hue.r), toward(hue.g), toward(hue.b), tint.a};
}

// What the vertex colours are multiplied by, the paint included; premultiplied in the shader.
Color ShaderColor(const Material& material) {
    const Color paint = material.paint;
    switch (material.shader) {
        case Shader::Lit: return paint.WithAlpha(1);
        case Shader::Tinted: return (paint * material.color.Shade(2)).WithAlpha(1);
        case Shader::Unlit: return (paint * material.color).WithAlpha(1);
        case Shader::LitTransparent: return paint * LitTint(material.color);
        case Shader::UnlitTransparent:
        case Shader::Glow: return paint * material.color;
    }
    return paint;
}

// Limbs can swing out of the sphere of the rest pose.
constexpr float POSED_SLACK = 1.3f;

// Whether a matrix only turns, moves, mirrors and scales alike along every axis: then it carries normals as it carries
// directions.
bool KeepsAngles(const Mat4& m) {
    const Vec3 x(m[0]), y(m[1]), z(m[2]);
    const float xx = glm::dot(x, x), yy = glm::dot(y, y), zz = glm::dot(z, z);
    const float tolerance = 1e-4f * std::max({xx, yy, zz});
    return std::abs(xx - yy) <= tolerance && std::abs(xx - zz) <= tolerance && std::abs(glm::dot(x, y)) <= tolerance &&
           std::abs(glm::dot(x, z)) <= tolerance && std::abs(glm::dot(y, z)) <= tolerance;
}

float MaxScale(const Mat4& m) {
    const float x = glm::length(Vec3(m[0])), y = glm::length(Vec3(m[1])), z = glm::length(Vec3(m[2]));
    return std::max({x, y, z});
}

}  // namespace

// For -1..1 clip depth.
ViewVolume::ViewVolume(const Mat4& toClip) {
    const auto row = [&toClip](int i) { return glm::vec4(toClip[0][i], toClip[1][i], toClip[2][i], toClip[3][i]); };
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (auto& plane : planes_) plane /= std::max(glm::length(Vec3(plane)), 1e-12f);
}

bool ViewVolume::Excludes(Vec3 center, float radius) const {
    for (const auto& plane : planes_) {
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return true;
    }
    return false;
}

float PlacedRadius(const Mat4& world, float meshRadius, bool posed) {
    return meshRadius * MaxScale(world) * (posed ? POSED_SLACK : 1);
}

struct GlScene::Program {
    Gl::ProgramName name;
    Posing posing;
    GLint bones, viewProjection, toClip, normals, lastBone, color, lit, toSun, sun, sky, ground, textureScale, texture;
    const SceneItem* placed = nullptr;  // whose matrices the program holds: the slots of one item share them

    Program(Posing posing, const char* fragmentShader)
        : name(Gl::Program((std::string(VERSION) + POSING[static_cast<int>(posing)] + VERTEX_SHADER).c_str(),
                           (std::string(VERSION) + fragmentShader).c_str())),
          posing(posing) {
        const GLuint p = name.Get();
        const auto at = [p](const char* uniform) { return glGetUniformLocation(p, uniform); };
        bones = at("u_bones");
        viewProjection = at("u_viewProjection");
        toClip = at("u_toClip");
        normals = at("u_normals");
        lastBone = at("u_lastBone");
        color = at("u_color");
        lit = at("u_lit");
        toSun = at("u_toSun");
        sun = at("u_sun");
        sky = at("u_sky");
        ground = at("u_ground");
        textureScale = at("u_textureScale");
        texture = at("u_texture");
    }
};

GlScene::GlScene() {
    for (Posing posing : {Posing::None, Posing::Even, Posing::Any}) {
        programs_[ProgramIndex(posing, false)] = std::make_unique<Program>(posing, FRAGMENT_SHADER);
        programs_[ProgramIndex(posing, true)] = std::make_unique<Program>(posing, TEXTURED_FRAGMENT_SHADER);
    }
}

GlScene::~GlScene() = default;

void GlScene::Draw(const SceneFrame& frame) {
    for (const auto& program : programs_) {
        if (!program->name) return;
    }
    if (++draws_ % 60 == 0) ForgetUnused();
    slotsDrawn_ = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_SCISSOR_TEST);
    for (const SceneView& view : frame.views) DrawView(frame, view);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    Gl::CheckErrors("the scene");
}

void GlScene::DrawView(const SceneFrame& frame, const SceneView& view) {
    const auto x = static_cast<GLint>(std::lround(view.pixels.x));
    const auto y = static_cast<GLint>(std::lround(view.pixels.y));
    const auto width = static_cast<GLsizei>(std::lround(view.pixels.Right())) - x;
    const auto height = static_cast<GLsizei>(std::lround(view.pixels.Bottom())) - y;
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glDepthMask(GL_TRUE);
    const Color& background = view.background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(background.a > 0 ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

    viewProjection_ = view.projection * view.view;
    GatherSlots(frame);
    SetView(view);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Pending& pending : opaque_) DrawSlot(frame, pending);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const Pending& pending : transparent_) DrawSlot(frame, pending);
}

void GlScene::GatherSlots(const SceneFrame& frame) {
    const ViewVolume volume(viewProjection_);
    opaque_.clear();
    transparent_.clear();
    static const Material defaultMaterial;
    for (const SceneItem& item : frame.items) {
        if (!item.mesh || !*item.mesh || (*item.mesh)->vertices.empty()) continue;
        const Mesh& mesh = **item.mesh;
        const GpuMesh& gpu = Upload(*item.mesh);
        const Vec3 center = TransformPoint(item.world, gpu.center);
        if (volume.Excludes(center, PlacedRadius(item.world, gpu.radius, item.poseCount > 1))) continue;
        const float depth = (viewProjection_ * glm::vec4(center, 1)).w;
        const Posing posing = PosingOf(frame, item);
        const std::span<const Material> materials =
            item.materials && !item.materials->empty() ? std::span(*item.materials) : std::span(&defaultMaterial, 1);
        const Mesh::Slot whole{0, static_cast<int>(mesh.vertices.size())};
        const std::span<const Mesh::Slot> slots = mesh.slots.empty() ? std::span(&whole, 1) : std::span(mesh.slots);
        for (size_t s = 0; s < slots.size(); ++s) {
            const Material& material = materials[std::min(s, materials.size() - 1)];
            const bool transparent = IsTransparent(material.shader);
            // Faded right out: nothing to draw.
            if (transparent && material.color.a * material.paint.a <= 0) continue;
            (transparent ? transparent_ : opaque_).push_back({&item, &gpu, &material, slots[s], depth, posing});
        }
    }
    // Far to near, so that nearer glass lies over what is behind it.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
}

void GlScene::SetView(const SceneView& view) {
    const Lighting& light = view.lighting;
    const Vec3 toSun = Normalized(light.toSun);
    for (const auto& program : programs_) {
        glUseProgram(program->name.Get());
        if (program->posing == Posing::Even) {
            glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        }
        glUniform3f(program->toSun, toSun.x, toSun.y, toSun.z);
        glUniform3f(program->sun, light.sun.r, light.sun.g, light.sun.b);
        glUniform3f(program->sky, light.sky.r, light.sky.g, light.sky.b);
        glUniform3f(program->ground, light.ground.r, light.ground.g, light.ground.b);
        glUniform1i(program->texture, 0);
        program->placed = nullptr;
    }
    current_ = nullptr;
}

void GlScene::DrawSlot(const SceneFrame& frame, const Pending& pending) {
    const SceneItem& item = *pending.item;
    const Material& material = *pending.material;
    const int first = std::clamp(pending.slot.first, 0, static_cast<int>((*item.mesh)->vertices.size()));
    const int count = std::min(pending.slot.count, static_cast<int>((*item.mesh)->vertices.size()) - first);
    if (count <= 0) return;
    const GLuint texture = material.texture ? TextureOf(material.texture) : 0;
    Program& program = *programs_[ProgramIndex(pending.posing, texture != 0)];
    if (current_ != &program) {
        glUseProgram(program.name.Get());
        current_ = &program;
    }

    if (program.placed != &item) {
        Place(frame, item, program);
        program.placed = &item;
    }

    const Color color = ShaderColor(material);
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    glUniform1f(program.lit, IsLit(material.shader) ? 1.0f : 0.0f);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1f(program.textureScale, 1 / std::max(material.textureSpan, 1e-6f));
    }

    // Colours are premultiplied; a glow only adds.
    glBlendFunc(GL_ONE, material.shader == Shader::Glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Decals and glows are seen from both sides; a mirrored object turns its triangles over.
    if (material.shader == Shader::UnlitTransparent || material.shader == Shader::Glow) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glFrontFace(glm::determinant(glm::mat3(item.world)) < 0 ? GL_CCW : GL_CW);

    glBindVertexArray(pending.mesh->layout.Get());
    glDrawArrays(GL_TRIANGLES, first, count);
    // The software renderer fills pixels only once it is told to, and until then one thread sorts the triangles into
    // tiles while the others wait. Handed over in pieces, the frame is filled while the rest of it is sorted.
    verticesSinceFlush_ += count;
    if (verticesSinceFlush_ >= FLUSH_VERTICES) {
        glFlush();
        verticesSinceFlush_ = 0;
    }
    ++slotsDrawn_;
}

GlScene::Posing GlScene::PosingOf(const SceneFrame& frame, const SceneItem& item) {
    if (item.poseCount <= 1) return Posing::None;
    // Even bones on an evenly scaled object stay even.
    const auto poses = std::span(frame.poses).subspan(item.firstPose, std::min(item.poseCount, Mesh::MAX_BONES));
    return KeepsAngles(item.world) && std::all_of(poses.begin(), poses.end(), KeepsAngles) ? Posing::Even : Posing::Any;
}

void GlScene::Place(const SceneFrame& frame, const SceneItem& item, const Program& program) {
    const int bones = std::clamp(item.poseCount, 1, Mesh::MAX_BONES);
    const auto toWorld = [&](int bone) {
        return item.poseCount > 0 ? item.world * frame.poses[item.firstPose + bone] : item.world;
    };
    if (program.posing == Posing::Even) {
        std::array<glm::mat4x3, Mesh::MAX_BONES> matrices;
        for (int b = 0; b < bones; ++b) matrices[b] = glm::mat4x3(toWorld(b));
        glUniformMatrix4x3fv(program.bones, bones, GL_FALSE, glm::value_ptr(matrices[0]));
    } else {
        // Each bone's matrix carries the object's and the camera's, so the shader needs only one product.
        std::array<Mat4, Mesh::MAX_BONES> toClip;
        std::array<glm::mat3, Mesh::MAX_BONES> normals;
        for (int b = 0; b < bones; ++b) {
            const Mat4 world = toWorld(b);
            toClip[b] = viewProjection_ * world;
            normals[b] = glm::transpose(glm::inverse(glm::mat3(world)));
        }
        glUniformMatrix4fv(program.toClip, bones, GL_FALSE, glm::value_ptr(toClip[0]));
        glUniformMatrix3fv(program.normals, bones, GL_FALSE, glm::value_ptr(normals[0]));
    }
    glUniform1i(program.lastBone, bones - 1);
}

const GlScene::GpuMesh& GlScene::Upload(const MeshRef& mesh) {
    auto found = meshes_.find(mesh.get());
    // The address may have been freed and reused since it was uploaded.
    if (found != meshes_.end() && found->second.source.lock() == mesh) return found->second;

    GpuMesh gpu{mesh, Gl::NewBuffer(), Gl::NewVertexArray(), mesh->center, mesh->radius};
    if (gpu.radius <= 0) {
        Vec3 low = mesh->vertices[0].position, high = low;
        for (const Mesh::Vertex& vertex : mesh->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        gpu.center = (low + high) / 2.0f;
        gpu.radius = Length(high - low) / 2;
    }
    glBindVertexArray(gpu.layout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Mesh::Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Gl::BufferOffset(offsetof(Mesh::Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, Gl::BufferOffset(offsetof(Mesh::Vertex, bone)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return meshes_.insert_or_assign(mesh.get(), std::move(gpu)).first->second;
}

GLuint GlScene::TextureOf(const std::shared_ptr<const Image>& image) {
    if (image->width <= 0 || image->height <= 0) return 0;
    auto found = textures_.find(image.get());
    if (found != textures_.end() && found->second.source.lock() == image) return found->second.texture.Get();
    GpuTexture gpu{image, Gl::UploadTexture(image->width, image->height, image->pixels.data())};
    glBindTexture(GL_TEXTURE_2D, gpu.texture.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
    return textures_.insert_or_assign(image.get(), std::move(gpu)).first->second.texture.Get();
}

void GlScene::ForgetUnused() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
}

namespace {

Gl::Renderbuffer NewRenderbuffer(int samples, GLenum format, int width, int height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return Gl::Renderbuffer(name);
}

Gl::Framebuffer NewFramebuffer(GLuint color, GLuint depth) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log("a frame buffer is incomplete");
    return Gl::Framebuffer(name);
}

}  // namespace

void FrameTarget::Begin(int width, int height, int samples) {
    if (width != width_ || height != height_ || samples != samples_ || !scene_) {
        width_ = width;
        height_ = height;
        samples_ = samples;
        // A resolve copies only between buffers of one format: both are ours, and alike. With one sample a pixel
        // there is nothing to resolve, and the scene is drawn straight into the frame.
        sceneDepth_ = NewRenderbuffer(samples, GL_DEPTH_COMPONENT24, width, height);
        frameColor_ = NewRenderbuffer(0, GL_RGBA8, width, height);
        sceneColor_ = samples > 0 ? NewRenderbuffer(samples, GL_RGBA8, width, height) : Gl::Renderbuffer();
        scene_ = NewFramebuffer(samples > 0 ? sceneColor_.Get() : frameColor_.Get(), sceneDepth_.Get());
        frame_ = NewFramebuffer(frameColor_.Get(), 0);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.Get());
}

void FrameTarget::Resolve() {
    if (samples_ == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.Get());
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.Get());
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.Get());
}

void FrameTarget::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Get()); }
