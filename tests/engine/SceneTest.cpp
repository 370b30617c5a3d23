/*
 * Checks how long destroyed objects stay reachable, how the object tree answers for them, and how
 * templates build and place objects. Destroy works in two stages: handles and look-ups stop seeing
 * the object inside the call, while the object itself lasts until the Step that ends the frame.
 * Several tests therefore look both before and after Step. A plain Object& gives no sign that its
 * object is gone, so a kept Entity::Id or Ref is what can be asked after that Step.
 */
#include <gmock/gmock.h>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "support/SceneFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Marker : public Component {
  public:
    int value = 0;
};

// Destroys its target in its update, and counts its own updates.
class Destroyer : public Component {
  public:
    explicit Destroyer(int* updates) : updates_(updates) {}
    void Update() override {
        ++*updates_;
        // The target is null until a test sets it, and until then this call does nothing.
        Destroy(target);
    }
    Ref<Object> target;

  private:
    int* updates_;
};

class SceneTest : public SceneFixture {};

TEST_F(SceneTest, AHandleGoesNullAtOnceButReachesItsTargetUntilTheFrameEnds) {
    Object& wall = Object::Create("wall", {3, 0, 4});
    const Ref<Object> ref = wall;
    const Ref<Marker> marker = wall.Add<Marker>();
    marker->value = 7;
    const Entity::Id id = wall.EntityId();

    Destroy(ref);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
    // Get() and the comparison report null while -> still reaches the object, so code that needs a
    // live object has to test the handle first.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(ref->Position(), Vec3(3, 0, 4)) << "the model swap reads the old transform";
    EXPECT_EQ(marker->value, 7);

    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Entity::Lookup(id), nullptr);
}

TEST_F(SceneTest, AFreedHandleStaysStaleWhenItsSlotIsReused) {
    Object& first = Object::Create("first");
    const Ref<Object> stale = first;
    const Entity::Id id = first.EntityId();
    Destroy(stale);
    Step();
    Object& second = Object::Create("second");
    EXPECT_EQ(second.EntityId().slot, id.slot) << "the test wants the slot reused";
    EXPECT_FALSE(stale);
    // The slot number is the same and yet the old id is not found, so an id must carry more than
    // its slot to tell the two objects apart.
    EXPECT_EQ(Entity::Lookup(id), nullptr);
    EXPECT_TRUE(Ref<Object>(second));
}

TEST_F(SceneTest, DestroyingNullOrTwiceIsHarmless) {
    Destroy(nullptr);
    Object& once = Object::Create("once");
    Destroy(once);
    Destroy(once);
    Step();
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(SceneTest, ADestroyedObjectVanishesFromLookUpsAtOnce) {
    Object& base = Object::Create("base", {10, 0, 0});
    Object& turret = base.AddChild("turret", {0, 2, 0});
    turret.Add<Marker>();
    Object& other = Object::Create("other");

    Destroy(turret);
    EXPECT_EQ(turret.Position(), Vec3(10, 2, 0)) << "still where it stood, under its parent";
    EXPECT_EQ(FindObject("turret"), nullptr);
    EXPECT_EQ(base.Child("turret"), nullptr);
    EXPECT_EQ(base.GetInChildren<Marker>(), nullptr);
    EXPECT_THAT(base.Children(), IsEmpty());

    Destroy(base);
    EXPECT_THAT(Scene::Roots(), ElementsAre(&other));
    EXPECT_EQ(FindObject("base"), nullptr);
}

TEST_F(SceneTest, ChildrenGoWithTheirParent) {
    Object& base = Object::Create("base");
    const Ref<Object> child = base.AddChild("child");
    const Ref<Object> grandchild = child->AddChild("grandchild");
    const Entity::Id id = grandchild->EntityId();
    Destroy(base);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    Step();
    EXPECT_EQ(Entity::Lookup(id), nullptr);
}

TEST_F(SceneTest, DestroyingChildrenWhileWalkingThemIsSafe) {
    Object& base = Object::Create("base");
    for (int i = 0; i < 5; ++i) base.AddChild("piece");
    base.AddChild("kept");
    // Destroy takes a child out of what Children() reports at once, so the walk has to hold up
    // while the reported children shrink from six to one.
    for (Object* child : base.Children()) {
        if (child->name == "piece") Destroy(child);
    }
    Destroy(base.Child("kept"));  // a child destroyed on its own, and then with its parent
    Destroy(base);
    Step();
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(SceneTest, ADestroyedObjectGetsNoFurtherCallbacksThatFrame) {
    int firstUpdates = 0;
    int secondUpdates = 0;
    Destroyer& first = Object::Create("first").Add<Destroyer>(&firstUpdates);
    const Destroyer& second = Object::Create("second").Add<Destroyer>(&secondUpdates);
    Step();
    EXPECT_EQ(firstUpdates, 1);
    EXPECT_EQ(secondUpdates, 1);
    first.target = Ref<Object>(second.Owner());
    // The component created first updates first, so its count goes to 2 and the other is skipped
    // in that same frame.
    Step();
    EXPECT_EQ(firstUpdates, 2);
    EXPECT_EQ(secondUpdates, 1) << "destroyed by the one before it";
}

struct Pose {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    // Apart from the sign, each scale here is equal on all three axes. A parent stretched along
    // one axis would shear a child turned against it, and no position, rotation and scale can
    // express that, so the pose could not be kept.
    const Pose parents[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{5, 1, -2}, {0, 90, 0}, {2, 2, 2}},
        {{-3, 0, 7}, {30, 45, 10}, {1, 1, 1}},
        {{1, 2, 3}, {0, 180, 0}, {-1, 1, 1}},  // mirrored, as the mud on the far slots
    };
    for (const Pose& pose : parents) {
        Object& parent = Object::Create("parent", pose.position, Euler(pose.euler));
        parent.localScale = pose.scale;
        Object& thing = Object::Create("thing", {4, 0.5f, -6}, Euler(0, 30, 0));
        thing.localScale = {1, 2, 1};
        const Mat4 before = thing.WorldMatrix();

        thing.SetParent(parent);
        EXPECT_EQ(thing.Parent(), &parent);
        const Mat4 under = thing.WorldMatrix();
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(under[column][row], before[column][row], 1e-4f);
        }
        // Back at the root, the child must have its own values again. After the mirrored parent, a
        // sign left flipped in localScale would show here.
        thing.SetParent(nullptr);
        EXPECT_NEAR(Length(thing.Position() - Vec3(4, 0.5f, -6)), 0, 1e-4f);
        EXPECT_NEAR(Length(thing.localScale - Vec3(1, 2, 1)), 0, 1e-4f);
        Destroy(parent);
        Destroy(thing);
    }
}

TEST_F(SceneTest, AnObjectCannotGoUnderItsOwnDescendant) {
    Object& top = Object::Create("top");
    Object& below = top.AddChild("below");
    // Accepting this would close a loop with no root, so the call must leave both links as they
    // were.
    top.SetParent(below);
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(below.Parent(), &top);
}

TEST_F(SceneTest, RenderersAreVisitedParentFirstDepthFirst) {
    const auto mesh = std::make_shared<Mesh>();
    Object& root = Object::Create("root", {1, 0, 0});
    root.Add<Renderer>(mesh);
    Object& a = root.AddChild("a", {0, 1, 0});
    a.Add<Renderer>(mesh);
    a.AddChild("a1").Add<Renderer>(mesh);
    root.AddChild("b").Add<Renderer>(mesh);
    Object& hidden = root.AddChild("hidden");
    hidden.Add<Renderer>(mesh);
    hidden.active = false;
    root.AddChild("off").Add<Renderer>(mesh).enabled = false;

    std::vector<std::string> names;
    Scene::ForEachRenderer([&](const Renderer& renderer, const Mat4& world) {
        names.push_back(renderer.Owner().name);
        // The matrix takes the origin to the object's place: for a that is (1, 0, 0) + (0, 1, 0) =
        // (1, 1, 0).
        EXPECT_EQ(TransformPoint(world, {}), renderer.Owner().Position());
    });
    EXPECT_THAT(names, ElementsAre("root", "a", "a1", "b"));
    // Renderers() lists inactive and disabled ones too: the four visited, plus hidden and off.
    EXPECT_EQ(root.Renderers().size(), 6u);
}

// Remembers where it stood when it was initialised, and whether it has started.
class Placed : public Component {
  public:
    void Init() override { placedAt = Owner().Position(); }
    void Start() override { started = true; }
    // Stays at this value if Init never runs. No test places an object there, so the two cases
    // cannot be confused.
    Vec3 placedAt{-1, -1, -1};
    bool started = false;
};

TEST_F(SceneTest, ATemplateInitialisesItsObjectOncePlaced) {
    int builds = 0;
    const Template spark("Spark", [&builds](Object& object) {
        ++builds;
        object.localScale = {2, 2, 2};
        object.AddChild("glow").Add<Placed>();
        object.Add<Placed>();
    });
    // The object is built and placed before Init is called, so both it and its child record (1, 2,
    // 3) and not the origin. Start waits for the next frame.
    Object& made = spark.Spawn({1, 2, 3});
    EXPECT_EQ(made.name, "Spark");
    EXPECT_EQ(made.localScale, Vec3(2, 2, 2));
    EXPECT_EQ(made.Get<Placed>()->placedAt, Vec3(1, 2, 3));
    EXPECT_EQ(made.Child("glow")->Get<Placed>()->placedAt, Vec3(1, 2, 3));
    EXPECT_FALSE(made.Get<Placed>()->started);
    Step();
    EXPECT_TRUE(made.Get<Placed>()->started);

    Object& parent = Object::Create("parent", {10, 0, 0});
    // The position is local to the parent: (10, 0, 0) + (0, 0, 5) = (10, 0, 5).
    Object& under = spark.SpawnUnder(parent, {0, 0, 5});
    EXPECT_EQ(under.Parent(), &parent);
    EXPECT_EQ(under.Get<Placed>()->placedAt, Vec3(10, 0, 5));

    // A part made by another template is initialised once the whole is placed.
    const Template turret("Turret", [&spark](Object& object) { spark.SpawnUnder(object, {0, 1, 0}); });
    const Object& built = turret.Spawn({-4, 0, 0});
    EXPECT_EQ(built.Child("Spark")->Get<Placed>()->placedAt, Vec3(-4, 1, 0));
    // One build for each spark: made, under and the one inside built.
    EXPECT_EQ(builds, 3);
}

TEST_F(SceneTest, ASpecimenIsNeverInitialisedUpdatedOrInTheScene) {
    const Template spark("Spark", [](Object& object) { object.AddChild("glow").Add<Placed>(); });
    const Object& specimen = spark.Specimen();
    EXPECT_EQ(&spark.Specimen(), &specimen);
    Step();
    const Placed* placed = specimen.Child("glow")->Get<Placed>();
    EXPECT_EQ(placed->placedAt, Vec3(-1, -1, -1));
    EXPECT_FALSE(placed->started);
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    EXPECT_FALSE(specimen.IsActiveInScene());
}

TEST_F(SceneTest, ClearingTheSceneFreesEverythingAtOnce) {
    const Entity::Id id = Object::Create("a").EntityId();
    Object::Create("b").AddChild("c");
    // Unlike Destroy, this does not wait for the frame to end, so no Object& from before it may be
    // used afterwards.
    Scene::Clear();
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    EXPECT_EQ(Entity::Lookup(id), nullptr);
}

}  // namespace
