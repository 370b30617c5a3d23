// Draws meshes through the cameras that see them. It knows nothing of the scene graph: SceneFrame is the whole of
// what it is told.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "platform/Gl.h"

/// One camera's view. Pixels count from the bottom left of the drawable.
struct SceneView {
    Mat4 view;
    Mat4 projection;
    Rect pixels;
    Color background;  ///< An opacity of 0 keeps what the views before drew.
    Lighting lighting;
};

/// One renderer's mesh, placed.
struct SceneItem {
    const MeshRef* mesh = nullptr;
    /// By slot; the last serves further slots. None, or an empty list, is the default material.
    const std::vector<Material>* materials = nullptr;
    Mat4 world;
    /// The bone matrices of its pose are SceneFrame::poses[firstPose .. firstPose + poseCount); none is the rest pose.
    int firstPose = 0;
    int poseCount = 0;
};

/// What to draw this frame, in the views' order.
struct SceneFrame {
    std::vector<SceneView> views;
    std::vector<SceneItem> items;
    std::vector<Mat4> poses;
    bool multisampled = true;  ///< With as many samples a pixel as the renderer was opened with; one otherwise.

    void Clear() {
        views.clear();
        items.clear();
        poses.clear();
    }
};

/// What a view can show, as the planes that bound it: for leaving out what lies wholly outside.
class ViewVolume {
  public:
    explicit ViewVolume(const Mat4& toClip);
    bool Excludes(Vec3 center, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_;  // facing inward
};

/// The radius of the sphere about an item's mesh where the item stands. A posed mesh may swing its limbs out.
float PlacedRadius(const Mat4& world, float meshRadius, bool posed);

/// Draws a SceneFrame into the bound framebuffer, which must have a depth buffer.
class GlScene {
  public:
    GlScene();
    ~GlScene();

    void Draw(const SceneFrame& frame);

    /// Meshes held on the graphics card. Those whose source is gone are let go, with the textures, every 60 draws.
    size_t CachedMeshes() const { return meshes_.size(); }
    /// Slots drawn by the last Draw, over all views: what culling spared.
    int SlotsDrawn() const { return slotsDrawn_; }

  private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        Gl::Buffer vertices;
        Gl::VertexArray layout;
        // The mesh's own bounds, or bounds worked out here for a mesh that has none.
        Vec3 center;
        float radius = 0;
    };
    struct GpuTexture {
        std::weak_ptr<const Image> source;
        Gl::Texture texture;
    };
    /// How a program places a mesh's corners.
    enum class Posing {
        None,  ///< one matrix for the whole mesh
        Even,  ///< one for each bone, and each only turns, moves and scales alike along every axis
        Any,   ///< one for each bone, and another to carry its normals
    };
    // One slot of one item, waiting its turn.
    struct Pending {
        const SceneItem* item;
        const GpuMesh* mesh;
        const Material* material;
        Mesh::Slot slot;
        float depth;  // in front of the camera
        Posing posing;
    };
    struct Program;

    void DrawView(const SceneFrame& frame, const SceneView& view);
    /// Sorts the slots of what the view can see into opaque_ and transparent_.
    void GatherSlots(const SceneFrame& frame);
    /// Gives every program the view's light and camera.
    void SetView(const SceneView& view);
    static Posing PosingOf(const SceneFrame& frame, const SceneItem& item);
    /// Gives the program the item's matrices.
    void Place(const SceneFrame& frame, const SceneItem& item, const Program& program);
    void DrawSlot(const SceneFrame& frame, const Pending& pending);
    const GpuMesh& Upload(const MeshRef& mesh);
    GLuint TextureOf(const std::shared_ptr<const Image>& image);
    void ForgetUnused();

    static constexpr int ProgramIndex(Posing posing, bool textured) {
        return static_cast<int>(posing) * 2 + (textured ? 1 : 0);
    }
    std::array<std::unique_ptr<Program>, 6> programs_;
    const Program* current_ = nullptr;
    Mat4 viewProjection_;  // of the view being drawn
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Image*, GpuTexture> textures_;
    std::vector<Pending> opaque_, transparent_;
    static constexpr int FLUSH_VERTICES = 60000;
    int verticesSinceFlush_ = 0;
    int slotsDrawn_ = 0;
    int64_t draws_ = 0;
};

/// The frame's own buffers: the scene's, multisampled where it can be, resolved into a plain one of the same format
/// that the GUI draws over, that pictures are read from, and that is copied to the window.
class FrameTarget {
  public:
    /// Binds the scene's buffers for drawing, (re)making them at this size.
    void Begin(int width, int height, int samples);
    /// Resolves the scene into the frame and leaves the frame bound.
    void Resolve();
    /// Copies the frame into the window's back buffer.
    void Present();
    /// Binds the frame for reading.
    void BindForReading() const;
    /// The size of the last frame; 0 before the first.
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    Gl::Framebuffer scene_, frame_;
    Gl::Renderbuffer sceneColor_, sceneDepth_, frameColor_;
    int width_ = 0, height_ = 0, samples_ = -1;
};
