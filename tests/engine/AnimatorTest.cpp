/*
 * Checks how clips are sampled and how an animator mixes them into bone matrices. Clips and a
 * three-bone mesh are built by hand; the animator starts with "bob" playing, Step moves time on at
 * 30 frames a second, and the height is read back from the posed matrices. bob rises 1 unit in its
 * first half second, so while rising its height is twice the seconds played, which gives many of
 * the expected numbers.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "support/SceneFixture.h"

namespace {

using Key = Clip::Key;

// "bob" raises the leg 1 unit by mid-clip and back, looping each second; "grow" doubles it over half a second, eased.
ClipSet TestClips() {
    // Key times are fractions of the clip's length, not seconds: grow lasts 0.5 s, so its key at 1
    // is reached after 0.5 s. A track's last flag asks for easing.
    Clip bob{"bob", 1, true, {{"leg", {Key{0, {}}, Key{0.5f, {{}, {0, 1, 0}}}, Key{1, {}}}, false}}};
    Clip grow{"grow", 0.5f, false, {{"leg", {Key{0, {}}, Key{1, {{}, {}, {2, 2, 2}}}}, true}}};
    Clip kneel{"kneel", 1, false, {{"leg", {Key{0, {{90, 0, 0}, {}}}}, false}}};
    return std::make_shared<const std::vector<Clip>>(std::vector<Clip>{bob, grow, kneel});
}

std::shared_ptr<Mesh> LegMesh() {
    auto mesh = std::make_shared<Mesh>();
    // Each bone has a name, a pivot and its parent's index. The root names itself as parent, and
    // parents come before their children.
    mesh->bones = {{"root", {}, 0}, {"leg", {0, 1, 0}, 0}, {"foot", {0, 0.2f, 1}, 1}};
    return mesh;
}

struct Sampled {
    const char* clip;
    float seconds;
    BonePose expected;
};

TEST(ClipTest, KeysAreEasedOrLinearAndClipsLoopOrHold) {
    const ClipSet clips = TestClips();
    const auto find = [&](std::string_view name) {
        return *std::find_if(clips->begin(), clips->end(), [&](const Clip& clip) { return clip.name == name; });
    };
    // Smoothstep, 3t² - 2t³ at t = 0.25, gives 0.15625; grow goes from scale 1 to 2, so 1.15625 is
    // expected.
    const float eased = 1 + 3 * 0.25f * 0.25f - 2 * 0.25f * 0.25f * 0.25f;  // a quarter of the way in
    const Sampled samples[] = {
        {"bob", 0.25f, {{}, {0, 0.5f, 0}}},
        {"bob", 0.5f, {{}, {0, 1, 0}}},
        {"bob", 2.25f, {{}, {0, 0.5f, 0}}},  // loops
        {"grow", 0.125f, {{}, {}, {eased, eased, eased}}},
        {"grow", 9, {{}, {}, {2, 2, 2}}},   // holds its last pose
        {"kneel", 0.5f, {{90, 0, 0}, {}}},  // a single key
    };
    for (const Sampled& sample : samples) {
        const BonePose pose = find(sample.clip).Sample("leg", sample.seconds);
        EXPECT_NEAR(Length(pose.move - sample.expected.move), 0, 1e-5f) << sample.clip << " " << sample.seconds;
        EXPECT_NEAR(Length(pose.scale - sample.expected.scale), 0, 1e-5f) << sample.clip << " " << sample.seconds;
        EXPECT_NEAR(Length(pose.turn - sample.expected.turn), 0, 1e-5f) << sample.clip << " " << sample.seconds;
    }
    EXPECT_EQ(find("bob").Sample("tail", 0.5f).scale, Vec3(1, 1, 1)) << "a bone without a track rests";
}

class AnimatorTest : public SceneFixture {
  protected:
    float LegHeight() {
        std::array<Mat4, 3> matrices;
        animator.Pose(*mesh, matrices);
        // The leg's pivot rests at height 1, so taking 1 off leaves the rise alone. A turn about
        // the pivot does not move this point, so kneel reads 0.
        return TransformPoint(matrices[1], {0, 1, 0}).y - 1;
    }

    std::shared_ptr<Mesh> mesh = LegMesh();
    Animator& animator = Object::Create("zombie").Add<Animator>(TestClips(), "bob");
};

TEST_F(AnimatorTest, CrossFadingToThePlayingClipDoesNotRestartIt) {
    Step(6);  // a fifth of the way: 0.4 up
    animator.CrossFade("bob");
    animator.Play("bob");
    EXPECT_NEAR(LegHeight(), 0.4f, 1e-4f);
    // 9 frames are 0.3 s, so 0.6; a restart would have given 0.2.
    Step(3);
    EXPECT_NEAR(LegHeight(), 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadingBlendsFromWhereTheOldClipIs) {
    Step(15);  // bob at the top
    animator.CrossFade("kneel", 0.5f);
    EXPECT_NEAR(LegHeight(), 1, 1e-4f);
    EXPECT_TRUE(animator.IsPlaying("kneel"));
    Step(3);  // bob has come down to 0.8, and a fifth of the fade is over
    // bob's 0.8 is weighted by the 0.8 of the fade still to go, and kneel adds no height: 0.64.
    EXPECT_NEAR(LegHeight(), 0.8f * 0.8f, 1e-3f);
    Step(15);
    EXPECT_NEAR(LegHeight(), 0, 1e-4f);
}

TEST_F(AnimatorTest, RestartRewindStopAndSpeed) {
    Step(6);
    animator.Restart("bob");
    EXPECT_NEAR(LegHeight(), 0, 1e-4f);
    Step(6);
    animator.Rewind();
    EXPECT_NEAR(LegHeight(), 0, 1e-4f);

    Step(3);
    animator.Stop();
    Step(6);
    EXPECT_NEAR(LegHeight(), 0.2f, 1e-4f);
    EXPECT_FALSE(animator.IsPlaying());

    animator.SetSpeed(2);
    // The clip stopped at 0.1 s; 3 frames at double speed add 0.2 s, and at 0.3 s the height is
    // 0.6. Setting the speed is enough to set it going again.
    Step(3);
    EXPECT_NEAR(LegHeight(), 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, AClipThatHasEndedStartsAgain) {
    animator.Play("grow");
    Step(30);
    EXPECT_FALSE(animator.IsPlaying());
    // A fade to a clip still playing changes nothing, but grow ended 0.5 s into the 1 s stepped,
    // so it starts over.
    animator.CrossFade("grow");
    EXPECT_TRUE(animator.IsPlaying("grow"));
    EXPECT_FLOAT_EQ(animator.ClipLength("grow"), 0.5f);
}

TEST_F(AnimatorTest, BonesTurnAboutTheirPivotsAndCarryTheirChildren) {
    animator.Play("kneel");
    // One matrix more than the mesh has bones, to see that the spare one is set to identity.
    std::array<Mat4, 4> matrices;
    animator.Pose(*mesh, matrices);
    EXPECT_NEAR(Length(TransformPoint(matrices[1], {0, 1, 0}) - Vec3(0, 1, 0)), 0, 1e-5f) << "the pivot stays";
    // A pitch of 90 swings the foot, 1 ahead of the knee, down below it.
    EXPECT_NEAR(Length(TransformPoint(matrices[2], {0, 1, 1}) - Vec3(0, 0, 0)), 0, 1e-5f);
    EXPECT_EQ(matrices[0], Mat4(1));
    EXPECT_EQ(matrices[3], Mat4(1)) << "beyond the mesh's bones";
}

TEST_F(AnimatorTest, AnUnknownClipIsReportedOnceAndChangesNothing) {
    Step(6);
    animator.CrossFade("dance");
    animator.Play("dance");
    EXPECT_THAT(MissingContent(), ::testing::ElementsAre("clip \"dance\""));
    EXPECT_TRUE(animator.IsPlaying("bob"));
    EXPECT_NEAR(LegHeight(), 0.4f, 1e-4f);
    ForgetMissingContent();
}

}  // namespace
