/*
 * Checks the burst of pieces by counting objects by name in the scene tree. A burst creates its
 * pieces and their targets at once under a holder, refuses another while it runs, and takes the
 * holder away when it ends.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/core/Camera.h"
#include "game/core/Randy.h"
#include "game/ui/Celebrations.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// Gives the burst the camera it works from, through the globals mainCam and mainCamTrans: 43 units
// up and pitched 85 degrees, so looking almost straight down. The star's builder is empty, so
// pieces are bare objects known by name alone.
class Celebrations : public SceneFixture {
  protected:
    Celebrations() : star("Star", [](Object&) {}) {
        Object& cam = Object::Create("Main Camera", {0, 43, 0});
        cam.Rotate(85, 0, 0);
        mainCam = cam.Add<Camera>();
        mainCamTrans = cam;
    }

    // Goes through the whole tree, depth first, because pieces need not be roots.
    static void Find(const Object& object, std::string_view name, std::vector<const Object*>& found) {
        if (object.name == name) found.push_back(&object);
        for (const Object* child : object.Children()) Find(*child, name, found);
    }

    static std::vector<const Object*> Named(std::string_view name) {
        std::vector<const Object*> found;
        for (const Object* root : Scene::Roots()) Find(*root, name, found);
        return found;
    }

    static int Count(std::string_view name) { return static_cast<int>(Named(name).size()); }

    Template star;
};

TEST_F(Celebrations, ABurstFliesOutAndVanishesAndASecondOneMeanwhileIsDropped) {
    PrettyExplosion(512, 300, 25, star, 0.03f, 0.98f, false);
    EXPECT_EQ(Count("Star"), 25);
    EXPECT_EQ(Count("CelebrationTarget"), 25);
    PrettyExplosion(100, 100, 7, star, 0.03f, 0.98f, false);
    Step();
    // A burst that was accepted would make this 32, at once or after the step.
    EXPECT_EQ(Count("Star"), 25) << "dropped, not queued";

    RunFor(20);
    EXPECT_EQ(Count("Star"), 0);
    EXPECT_EQ(Count("Celebration"), 0) << "the holder goes with the last piece";

    // Once it is over, a new burst may start.
    PrettyExplosion(100, 100, 7, star, 0.03f, 0.98f, true);
    EXPECT_EQ(Count("Star"), 7);
}

TEST_F(Celebrations, PiecesKeepTheirPlaceInTheViewAsTheCameraMoves) {
    PrettyExplosion(512, 300, 5, star, 0.03f, 0.98f, false);
    Step();
    ASSERT_EQ(Count("Celebration"), 1);
    const Object* holder = Named("Celebration").front();
    const Vec3 before = holder->Position() - mainCamTrans->Position();
    mainCamTrans->Move({10, 0, 5});
    // No step comes between the move and this check, so the holder must follow the camera
    // immediately, not on its next update.
    EXPECT_NEAR(Length(holder->Position() - mainCamTrans->Position() - before), 0, 1e-3f);
}

TEST_F(Celebrations, TheRingsDistancesComeFromTheMainStream) {
    Randy::randomSeed = 1234;
    PrettyExplosion(512, 300, 3, star, 0.03f, 0.98f, false);
    // Read before any step: the draws happen within the call itself, so a burst shifts whatever
    // the same seed yields next.
    const int32_t after = Randy::randomSeed;
    EXPECT_NE(after, 1234) << "each piece draws its distance";
}

}  // namespace
