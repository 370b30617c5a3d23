#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/zombies/effects/Explosion.h"
#include "game/zombies/effects/Spark.h"
#include "game/zombies/effects/SpellCircle.h"
#include "support/SceneFixture.h"

namespace {

using EffectLooksTest = SceneFixture;

TEST_F(EffectLooksTest, SparksGoBackToThePoolAndAreUsedAgain) {
    const Ref<Object> first = Passive::SpawnSpark({1, 0, 0});
    const Ref<Object> second = Passive::SpawnSpark({2, 0, 0});
    ASSERT_NE(first, second);
    Step(2);
    EXPECT_GT(first->localScale.x, 0.05f) << "it swells first";
    RunFor(0.2f);
    EXPECT_FALSE(first->Get<Spark>()->enabled);
    // The last to come back is the first to go out again.
    const Ref<Object> again = Passive::SpawnSpark({3, 0, 0});
    EXPECT_EQ(again, second);
    EXPECT_FLOAT_EQ(again->Position().x, 3);
    EXPECT_TRUE(again->Get<Spark>()->enabled);
}

TEST_F(EffectLooksTest, SparkPoolOutlivesTheSceneOfItsSparks) {
    Passive::SpawnSpark({0, 0, 0});
    RunFor(0.3f);
    Scene::Clear();
    Step();
    const Ref<Object> fresh = Passive::SpawnSpark({1, 0, 0});
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Get<Spark>()->enabled);
}

TEST_F(EffectLooksTest, FullSparkPoolLetsTheExtraSparkGo) {
    std::vector<Ref<Object>> sparks;
    for (int i = 0; i <= Passive::NUMSPARKS; ++i) sparks.emplace_back(Passive::SpawnSpark({0, 0, 0}));
    RunFor(0.3f);
    int kept = 0;
    for (const Ref<Object>& spark : sparks) kept += spark ? 1 : 0;
    EXPECT_EQ(kept, Passive::NUMSPARKS);
}

TEST_F(EffectLooksTest, SpellCircleIsGoneThreeQuartersOfASecondAfterItAppears) {
    const Template circle("Circle", [](Object& o) { o.Add<SpellCircle>(); });
    Passive::ShowSpellCircle(circle, {0, 0, 0}, 8);
    Step();
    Object* shown = FindObject("Circle");
    ASSERT_NE(shown, nullptr);
    const Ref<Object> ref = shown;
    RunFor(0.65f);
    EXPECT_TRUE(ref);
    RunFor(0.15f);
    EXPECT_FALSE(ref);
}

// A dead zombie's parts count among the effects that play until they have flown, or until the scene that holds them
// goes: a cleared scene leaves no count behind that would keep the next zombies from flying apart.
TEST_F(EffectLooksTest, ADeadZombiesPartsCountWhileTheyFly) {
    const int before = ZombieExplosion::totalBits;
    const Template bits("Bits", [](Object& o) {
        o.AddChild("Head");
        o.Add<ZombieExplosion>();
    });
    const Ref<Object> flown = &bits.Spawn();
    bits.Spawn();
    Step();
    EXPECT_EQ(ZombieExplosion::totalBits, before + 2);
    RunFor(3);
    EXPECT_FALSE(flown);
    EXPECT_EQ(ZombieExplosion::totalBits, before);
    bits.Spawn();
    Step();
    Scene::Clear();
    Step();
    EXPECT_EQ(ZombieExplosion::totalBits, before);
}

}  // namespace
