/*
 * Turns keyframed clips into one matrix per bone. Pose reads the animator's own clock, samples the
 * current clip at the time since it began, mixes in the outgoing clip while a cross-fade lasts,
 * and multiplies each bone by its parent's matrix. The playback calls only change which clip runs,
 * its start time or the clock, so bones cost nothing until Pose is called. Both playbacks point
 * into the clip set that clips_ keeps alive.
 */
#include "engine/Animator.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Time.h"

namespace {

BonePose Blend(const BonePose& a, const BonePose& b, float t) {
    return {Lerp(a.turn, b.turn, t), Lerp(a.move, b.move, t), Lerp(a.scale, b.scale, t)};
}

// Where in the clip, 0..1: a looping clip wraps, any other holds its last pose.
float ClipFraction(const Clip& clip, float seconds) {
    if (clip.length <= 0) return 1;
    const float fraction = seconds / clip.length;
    if (!clip.loops) return Clamp01(fraction);
    // A tiny negative fraction can round up to exactly 1 here, which would show the last pose
    // instead of the first.
    const float wrapped = fraction - std::floor(fraction);
    return wrapped < 1 ? wrapped : 0;
}

BonePose SampleTrack(const Clip::Track& track, float at) {
    const std::vector<Clip::Key>& keys = track.keys;
    if (keys.empty()) return {};
    if (at <= keys.front().at) return keys.front().pose;
    // Stops at the first key at or after `at`, so keys must be in ascending order. With keys at 0
    // and 0.5, `at` 0.125 gives t = 0.25.
    for (size_t i = 1; i < keys.size(); ++i) {
        const Clip::Key& from = keys[i - 1];
        const Clip::Key& to = keys[i];
        if (at > to.at) continue;
        const float span = to.at - from.at;
        const float t = span > 0 ? (at - from.at) / span : 1;
        return Blend(from.pose, to.pose, track.eased ? SmoothStep(0, 1, t) : t);
    }
    return keys.back().pose;
}

// A bone's pose as a matrix in the mesh's space: scaled and turned about its pivot, then moved.
Mat4 BoneMatrix(const Mesh::Bone& bone, const BonePose& pose) {
    const Mat4 aroundPivot = Compose(bone.pivot + pose.move, Euler(pose.turn), pose.scale);
    return glm::translate(aroundPivot, -bone.pivot);
}

}  // namespace

BonePose Clip::Sample(std::string_view bone, float seconds) const {
    for (const Track& track : tracks) {
        if (track.bone == bone) return SampleTrack(track, ClipFraction(*this, seconds));
    }
    return {};
}

Animator::Animator(ClipSet clips, std::string_view first) : clips_(std::move(clips)) {
    if (!clips_) clips_ = std::make_shared<const std::vector<Clip>>();
    if (!first.empty()) Play(first);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    const Clip* clip = Find(name);
    if (!clip) return;
    // Must come before the IsPlaying test below: a stopped clip counts as not playing and would be
    // rewound instead of resumed.
    if (stopped_) SetSpeed(speed_);
    if (clip == current_.clip) {
        // Only a clip that has run its course starts again.
        if (!IsPlaying()) Rewind();
        return;
    }
    fading_ = current_;
    current_ = {clip, Clock()};
    fadeSeconds_ = fading_.clip ? seconds : 0;
}

void Animator::Restart(std::string_view name) {
    const Clip* clip = Find(name);
    if (!clip) return;
    if (stopped_) SetSpeed(speed_);
    current_ = {clip, Clock()};
    fading_ = {};
}

void Animator::Rewind() {
    current_.startTime = Clock();
    fading_ = {};
}

void Animator::Stop() {
    // Read before stopped_ is set, because a stopped Clock returns the old clockBase_.
    clockBase_ = Clock();
    stopped_ = true;
}

void Animator::SetSpeed(float speed) {
    // Banks the time run at the old speed before speed_ changes, so the pose does not jump.
    clockBase_ = Clock();
    clockSince_ = Time::Now();
    speed_ = speed;
    stopped_ = false;
}

bool Animator::IsPlaying() const {
    if (!current_.clip || stopped_) return false;
    return current_.clip->loops || Clock() - current_.startTime < current_.clip->length;
}

bool Animator::IsPlaying(std::string_view name) const { return IsPlaying() && current_.clip->name == name; }

float Animator::ClipLength(std::string_view name) const {
    const Clip* clip = Find(name);
    return clip ? clip->length : 0;
}

void Animator::Pose(const Mesh& mesh, std::span<Mat4> matrices) const {
    const float now = Clock();
    // A weight of 1 shows the current clip alone. Halfway through a 0.3 second fade it is 0.5.
    const float fade = fading_.clip && fadeSeconds_ > 0 ? Clamp01((now - current_.startTime) / fadeSeconds_) : 1;
    const size_t count = std::min(matrices.size(), mesh.bones.size());
    for (size_t i = 0; i < count; ++i) {
        const Mesh::Bone& bone = mesh.bones[i];
        BonePose pose;
        if (current_.clip) pose = current_.clip->Sample(bone.name, now - current_.startTime);
        if (fade < 1) pose = Blend(fading_.clip->Sample(bone.name, now - fading_.startTime), pose, fade);
        const Mat4 own = BoneMatrix(bone, pose);
        const auto parent = static_cast<size_t>(bone.parent);
        // Parents must precede their children, as only earlier matrices are finished. A negative
        // parent wraps to a huge index and so marks a root.
        matrices[i] = i > 0 && parent < i ? matrices[parent] * own : own;
    }
    for (size_t i = count; i < matrices.size(); ++i) matrices[i] = Mat4(1);
}

const Clip* Animator::Find(std::string_view name) const {
    for (const Clip& clip : *clips_) {
        if (clip.name == name) return &clip;
    }
    ReportMissing("clip", name);
    return nullptr;
}

float Animator::Clock() const { return stopped_ ? clockBase_ : clockBase_ + (Time::Now() - clockSince_) * speed_; }
