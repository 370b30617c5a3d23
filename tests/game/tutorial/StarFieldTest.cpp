/*
 * Spawns the star field and drives its flicker by hand, checking the result through the shared
 * state in Objectives. The constructor clears that state and seeds the random choice, so each test
 * begins with no field. StarsFlicker uses one call to pick a star and the following calls to turn
 * it, and flickerStar is NONE again when the spin ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/effects/Effects.h"
#include "engine/Chance.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/tutorial/StarField.h"
#include "support/SceneFixture.h"

namespace {

class StarField : public SceneFixture {
  protected:
    StarField() {
        Objectives::starTemplate = Content::StarFieldTemplate();
        Objectives::myStars = {};
        Objectives::stars.clear();
        Objectives::flickerStar = NONE;
        Objectives::flickerTime = 0;
        Objectives::lastStar = 0;
        Chance::Seed(7);
    }

    /// Degrees between a star's face and where it faced before it spun.
    static float Turned(const Object& star, Vec3 before) {
        // Rounding can take the dot product of two unit vectors just past 1, where acos gives no
        // number.
        return std::acos(std::clamp(glm::dot(star.Forward(), before), -1.0f, 1.0f)) * 180.0f / PI;
    }
};

TEST_F(StarField, TwinklesEverySecondStarAndASecondCallOnlyTurnsTheField) {
    Objectives::SpawnStars({0, 90, 400}, {0, 0, 0});
    Object* field = Objectives::myStars.Get();
    ASSERT_NE(field, nullptr);
    const size_t renderers = field->Renderers().size();
    // Rounded up because the first star counts: seven renderers give four twinkling stars.
    EXPECT_EQ(Objectives::stars.size(), (renderers + 1) / 2);

    Objectives::SpawnStars({500, 0, 0}, {0, 0, -100});
    EXPECT_EQ(Objectives::myStars.Get(), field);
    EXPECT_NEAR(field->Position().x, 0, 1e-3);
    EXPECT_NEAR(glm::dot(field->Forward(), Normalized(Vec3{0, 0, -100} - field->Position())), 1, 1e-3);
}

TEST_F(StarField, ASpinTurnsItsStarExactlyHalfAround) {
    Objectives::SpawnStars({0, 90, 400}, {0, 0, 0});
    // Below zero, so the next call picks a star without waiting.
    Objectives::flickerTime = -1;
    Objectives::StarsFlicker();  // the pick: nothing turns in this frame
    const int picked = Objectives::flickerStar;
    ASSERT_NE(picked, NONE);
    Object& star = *Objectives::stars[static_cast<size_t>(picked)].Get();
    const Vec3 before = star.Forward();
    int frames = 0;
    while (Objectives::flickerStar != NONE && frames < 100) {
        Objectives::StarsFlicker();
        ++frames;
    }
    EXPECT_NEAR(frames, 18, 1);  // 300 degrees a second: about 0.6 s
    EXPECT_NEAR(Turned(star, before), 180, 0.5f);
    EXPECT_EQ(Objectives::lastStar, picked);
}

}  // namespace
