#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

struct Mesh;

/// A bone's departure from its rest pose, about its pivot.
struct BonePose {
    Vec3 turn;  // Euler degrees
    Vec3 move;
    Vec3 scale{1, 1, 1};
};

/// A keyframed motion of named bones.
struct Clip {
    struct Key {
        float at = 0;  // 0..1 of the clip's length
        BonePose pose;
    };
    struct Track {
        std::string bone;
        std::vector<Key> keys;
        bool eased = true;
    };

    std::string name;
    float length = 1;    // seconds
    bool loops = false;  // a clip that does not loop holds its last pose
    std::vector<Track> tracks;

    BonePose Sample(std::string_view bone, float seconds) const;
};

using ClipSet = std::shared_ptr<const std::vector<Clip>>;

/// Plays clips on the bones of the meshes at and under its object. It costs nothing until they are drawn.
/// A name that it has no clip for is reported with ReportMissing.
class Animator : public Component {
  public:
    /// Starts the named clip at once, if one is given.
    explicit Animator(ClipSet clips, std::string_view first = {});

    /// Switches at once. The clip that is playing goes on where it is; one that has ended starts again.
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// Blends over. The clip that is playing goes on where it is; one that has ended starts again.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Plays from the first frame, even if it is playing.
    void Restart(std::string_view name);
    /// Takes the current clip back to its first frame.
    void Rewind();
    /// Freezes the current pose.
    void Stop();
    /// 1 is the clips' own pace.
    void SetSpeed(float speed);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    float ClipLength(std::string_view name) const;
    const std::vector<Clip>& Clips() const { return *clips_; }
    /// The set itself, for another animator of the same figure.
    const ClipSet& ClipsShared() const { return clips_; }

    /// Writes a matrix for each of the mesh's bones, as they stand now.
    void Pose(const Mesh& mesh, std::span<Mat4> matrices) const;

  private:
    struct Playback {
        const Clip* clip = nullptr;
        float startTime = 0;
    };

    const Clip* Find(std::string_view name) const;
    float Clock() const;

    ClipSet clips_;
    Playback current_;
    Playback fading_;
    float fadeSeconds_ = 0;
    // The animator's own clock runs from clockBase_ at the engine time clockSince_.
    float clockBase_ = 0;
    float clockSince_ = 0;
    float speed_ = 1;
    bool stopped_ = false;
};
