/*
 * Drives the physics layer through small spawned scenes: ray and overlap queries, trigger and
 * contact events, character controllers and rigid bodies. The fixture starts from an empty scene,
 * its helpers add faces and walkers, and a test then moves things, runs frames or seconds and
 * looks at positions or recorded events. Recorder gathers events as letters in the order they
 * arrive, and nextEvents() runs frames before it takes them, so a test states a whole sequence as
 * a short string. Letters stay in a Recorder until they are taken, which some tests rely on.
 */
#include "platform/physics.h"

#include "support/test_run.h"

namespace zel {
namespace {

/// Writes down its object's events, one letter each: small for triggers, capitals for contacts.
class Recorder final : public Component {
public:
    /// Since the last call, with repeats left out.
    std::string take() {
        // Only neighbouring repeats collapse, so "esss" becomes "es" but "ese" stays as it is and
        // the order of events can still be checked. The exchange leaves the record empty for the
        // next call.
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        return std::exchange(letters, "");
    }

    std::string letters;

private:
    void onTriggerEnter(const Collider&) override { letters += 'e'; }
    void onTriggerStay(const Collider&) override { letters += 's'; }
    void onTriggerExit(const Collider&) override { letters += 'x'; }
    void onCollisionEnter(const Contact&) override { letters += 'E'; }
    void onCollisionStay(const Contact&) override { letters += 'S'; }
    void onCollisionExit(const Contact&) override { letters += 'X'; }
};

class Physics : public testing::Test {
protected:
    Physics() { game.load("objects: []"); }

    /// A mesh of one four-sided face.
    Object& addFace(std::vector<Vec3> corners) {
        Object& face = game.spawn("{name: Face, MeshCollider: {}}");
        // The triangles share the diagonal from corner 0 to corner 2, so the four corners must be
        // given in order around the face.
        face.get<MeshCollider>()->setMesh(std::make_shared<TriangleMesh>(TriangleMesh{corners, {0, 1, 2, 0, 2, 3}}));
        return face;
    }

    Object& addFloor() { return addFace({{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}}); }

    Object& addWalker() {
        // Scaled by 1.6, the capsule has a radius of 0.4 and a height of 1.6, and its centre at
        // 0.92 puts its lowest point 0.12 above the walker's position. The stopping places
        // expected further down count on that radius of 0.4.
        return game.spawn(
            "{name: Walker, scale: 1.6, Recorder: {},"
            " CharacterController: {radius: 0.25, height: 1, center: [0, 0.575, 0]}}");
    }

    void walk(Object& walker, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // One move per frame, each covering a frame's share of the velocity: 30 frames at
            // speed 3 add up to 3 units where nothing is in the way.
            walker.get<CharacterController>()->move(velocity * time::frameSeconds);
            game.frame();
        }
    }

    std::string nextEvents(const Object& object) {
        // Two frames leave room for an enter and the stay that follows it.
        game.frames(2);
        return object.get<Recorder>()->take();
    }

    // Scene text can name Recorder only because it is registered here. As a member, the game
    // exists before the constructor's body loads the empty scene into it.
    TestRun game{[](Registry& types) { types.add<Recorder>("Recorder"); }};
};

TEST_F(Physics, RaysHitEachShapeExactly) {
    // The distance is 50 less the half extent toward the ray. The turned box gives 50 - 4 * 2 / 2
    // = 46. The sphere takes its largest scale, 3, as its radius, and its centre lies at 51, which
    // gives 48. A capsule's height includes its round ends, so along z it reaches 1.5 and gives
    // 48.5.
    const std::pair<const char*, float> cases[] = {
        {"BoxCollider: {size: [1, 1, 4]}", 48},
        {"BoxCollider: {size: [4, 1, 1]}, yaw: 90, scale: 2", 46},
        {"BoxCollider: {size: [1, 1, 0], isTrigger: true}", 50},
        {"SphereCollider: {radius: 1, center: [0, 0, 1]}, scale: [1, 3, 1]", 48},
        {"CapsuleCollider: {radius: 0.25, height: 3}", 49.75f},
        {"CapsuleCollider: {radius: 0.25, height: 3, axis: z}", 48.5f},
    };
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(shape);
        Object& target = game.spawn(fmt::format("{{name: Target, at: [0, 0, 50], {}}}", shape));
        // The square of 1e-30 underflows to zero in a float, so a plain squared length would take
        // this direction for none at all.
        const auto hit = physics::raycast(Vec3{0}, {0, 0, 1e-30f});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, expected, 1e-3);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3);
        EXPECT_FALSE(physics::raycast(Vec3{0}, axisForward, {.maxDistance = expected - 0.01f}));
        // A ray that starts just past the near surface reports neither the shape around it nor its
        // far side.
        EXPECT_FALSE(physics::raycast(hit->point + axisForward * 0.01f, axisForward));
        // A shape scaled to nothing can't be hit. This also clears the way for the next case, as
        // the targets are not destroyed.
        target.setLocalScale(Vec3{0});
        EXPECT_FALSE(physics::raycast(Vec3{0}, axisForward));
    }
}

TEST_F(Physics, RaysFilterAndSeeMovesWhilePaused) {
    Object& shooter = game.spawn("{name: Shooter, children: [{name: Hand, at: [0, 5, 0], BoxCollider: {}}]}");
    game.spawn("{name: Volume, layer: 2, at: [0, 3, 0], BoxCollider: {}}");
    addFloor();
    const auto below = [](RayOptions options) {
        return physics::raycast({0, 9, 0}, -axisUp, options)->object().name();
    };
    EXPECT_EQ(below({}), "Hand");
    // With the shooter's whole tree left out, the ray passes Volume at height 3 and lands on the
    // floor: layer 2 is not among the layers a ray meets by default.
    EXPECT_EQ(below({.excludedRoot = &shooter}), "Face");
    EXPECT_EQ(below({.mask = maskOf(2)}), "Volume");
    // The line crosses the floor halfway, at (6, 0, 0), which is 3 across and 4 down from its
    // start and so 5 away.
    EXPECT_NEAR(physics::linecast({3, 4, 0}, {9, -4, 0})->distance, 5, 1e-3);
    // The sphere spans heights -0.1 to 3.1 and so touches the floor and the underside of Volume at
    // 2.5. Unlike a ray, an overlap counts layer 2 without being asked.
    EXPECT_EQ(physics::overlapSphere({0, 1.5f, 0}, 1.6f).size(), 2u);

    time::setScale(0);
    // No physics step runs between the move and the query, so a ray has to see the new place by
    // itself.
    shooter.setPosition({4, 0, 0});
    EXPECT_EQ(below({}), "Face");
    EXPECT_FALSE(physics::raycast({0, 9, 0}, Vec3{0}));
    EXPECT_EQ(log::count("A ray needs"), 1);
}

TEST_F(Physics, CameraVolumesMeetOnlyTheRaysThatAskForThem) {
    addFloor();
    Object& screen =
        game.spawn("{name: Screen, layer: 3, at: [0, 0, 3], BoxCollider: {size: [4, 4, 1]}, Recorder: {}}");
    const auto ahead = [](RayOptions options) { return physics::raycast({0, 1, 0}, axisForward, options); };
    EXPECT_FALSE(ahead({}));
    ASSERT_TRUE(ahead({.mask = maskOf(layers::cameraVolumes)}));
    EXPECT_NEAR(ahead({.mask = maskOf(layers::cameraVolumes)})->distance, 2.5f, 1e-3);
    EXPECT_TRUE(physics::overlapSphere({0, 1, 3}, 0.5f).empty());

    // Bodies pass it, and so does one that carries a volume of its own, as a wreck does.
    Object& walker = addWalker();
    walk(walker, {0, 0, 2}, 90);
    EXPECT_GT(walker.position().z, 5);
    // The screen reaches up to height 2, right under the ball. Resting at 0.3, the ball's own
    // radius, shows that neither the screen nor the Wreck box held it up; that box alone would
    // keep it 1.5 above the floor.
    Object& ball = game.spawn(
        "{name: Ball, at: [0, 6, 3], SphereCollider: {radius: 0.3}, RigidBody: {},"
        " children: [{name: Wreck, layer: 3, BoxCollider: {size: 3}}]}");
    game.wait(3);
    EXPECT_NEAR(ball.position().y, 0.3f, 0.05f);
    EXPECT_EQ(walker.get<Recorder>()->take(), "");
    EXPECT_EQ(screen.get<Recorder>()->take(), "");
}

TEST_F(Physics, OnlyPairsWithABodyOrControllerReport) {
    addFloor();
    // The Recorder is disabled, yet the events below still reach it.
    Object& volume = game.spawn("{name: Volume, BoxCollider: {isTrigger: true}, Recorder: {enabled: false}}");
    EXPECT_EQ(nextEvents(volume), "");
    Object& arm = game.spawn("{name: Arm, RigidBody: {isKinematic: true}}");
    // Under a kinematic body the same overlap with the floor begins to count. Further down, a
    // trigger without a body reports too, because the volume now has one.
    volume.setParent(arm);
    EXPECT_EQ(nextEvents(volume), "es");
    arm.setPosition({0, 2, 0});
    EXPECT_EQ(nextEvents(volume), "x");
    game.spawn("{name: Other, at: [0, 2, 0], SphereCollider: {isTrigger: true}}");
    EXPECT_EQ(nextEvents(volume), "es");
}

TEST_F(Physics, OnlyLeavingAVolumeFiresExit) {
    Object& volume = game.spawn("{name: Volume, BoxCollider: {size: 4, isTrigger: true}, Recorder: {}}");
    Object& walker = addWalker();
    const auto box = volume.get<BoxCollider>();
    // The cases run in order on one scene, each starting from the state the last one left.
    // Changing a shape, or switching it off and on within a frame, continues the overlap with a
    // stay. Switching off for longer ends it silently, and the next overlap begins with a fresh
    // enter.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "es"},
        {[&] { walker.get<CharacterController>()->setHeight(0.6f); }, "s"},
        {[&] { box->setEnabled(false), box->setEnabled(true); }, "s"},
        {[&] { box->setEnabled(false); }, ""},
        {[&] { box->setEnabled(true); }, "es"},
        {[&] { walker.setActive(false); }, ""},
        {[&] { walker.setActive(true); }, "es"},
        {[&] {
             walker.setPosition({50, 0, 0});
         },
         "x"},
        {[&] {
             walker.setPosition({0, 0, 0});
         },
         "es"},
    };
    for (const auto& [change, expected] : cases) {
        change();
        EXPECT_EQ(nextEvents(volume), expected);
        EXPECT_EQ(nextEvents(walker).substr(0, 1), std::string(expected).substr(0, 1));
        // The frames run for the walker's events added more stays to the volume, which would
        // otherwise show up in the next case.
        volume.get<Recorder>()->take();
    }
    game.wait(1);
    // A stay comes once per physics step. The raw letters are counted because take() would fold
    // them into one.
    EXPECT_NEAR(volume.get<Recorder>()->letters.size(), time::stepsPerSecond, 1);
    walker.destroy();
    // The stays of the second just waited are still in the record, so "s" shows that destroying
    // the walker added no exit after them.
    EXPECT_EQ(nextEvents(volume), "s");
}

TEST_F(Physics, AKinematicCarReportsContactWithAController) {
    Object& walker = addWalker();
    Object& car = game.spawn(
        "{name: Car, at: [0, 1, 3], RigidBody: {isKinematic: true}, Recorder: {},"
        " children: [{name: Hull, BoxCollider: {size: 2}}]}");
    walk(walker, {0, 0, 3}, 30);
    // The collider sits on the child Hull, but the events arrive at the car, which has the body.
    EXPECT_EQ(nextEvents(car), "ES");
    car.setPosition({0, 1, 9});
    EXPECT_EQ(nextEvents(walker), "ESX");
}

TEST_F(Physics, AControllerSlidesAlongWallsAndStaysOutOfCorners) {
    addFloor();
    addFace({{-20, 0, 2}, {-20, 3, 2}, {20, 3, 2}, {20, 0, 2}});
    Object& walker = addWalker();
    walk(walker, {3, 0, 3}, 30);
    // The wall at z = 2 stops the walker one radius short, at 1.6, while the movement along x goes
    // on in full.
    EXPECT_LT(distance(walker.position(), Vec3{3, 0, 1.6f}), 0.02f);
    // A single move of about 10 units, far more than the walker's own size, must still not pass
    // through the wall.
    walk(walker, {0, 0, 300}, 1);
    EXPECT_NEAR(walker.position().z, 1.6f, 0.01f);

    addFace({{0, 0, -2}, {0, 3, -2}, {10, 3, 2}, {10, 0, 2}});
    walk(walker, {6, 0, 0}, 200);
    // The slanted wall runs from (0, -2) to (10, 2) and closes on the straight one. At z = 1.6 its
    // distance is (36 - 4x) / 10.77, which equals the radius 0.4 at x = 7.92. Pushing on for 200
    // frames must not squeeze the walker further in, and walking back must free it at once.
    EXPECT_NEAR(walker.position().x, 7.92f, 0.15f);
    walk(walker, {-3, 0, 0}, 10);
    EXPECT_NEAR(walker.position().x, 6.92f, 0.15f);
}

TEST_F(Physics, AControllerClimbsStepsAndRampsButNoCliffs) {
    // Over a run of 5 these rises make slopes of about 31 and 61 degrees. The step before them
    // tops out at 0.35, half the height of a box centred on the ground.
    const std::pair<float, bool> rises[] = {{3, true}, {9, false}};
    for (const auto& [rise, isClimbed] : rises) {
        game.load("objects: [{name: Step, at: [0, 0, 2], BoxCollider: {size: [9, 0.7, 1]}}]");
        addFace({{-5, 0, 4}, {-5, rise, 9}, {5, rise, 9}, {5, 0, 4}});
        Object& walker = addWalker();
        walk(walker, {0, 0, 4}, 60);
        EXPECT_GT(walker.position().z, 3.5f);
        EXPECT_EQ(walker.position().z > 7.9f, isClimbed);
        EXPECT_EQ(walker.position().y > 1, isClimbed);
    }
}

TEST_F(Physics, AControllerPushesOnlyLightBodies) {
    for (const int mass : {20, 500}) {
        game.load("objects: []");
        addFloor();
        Object& crate = game.spawn(
            fmt::format("{{name: Crate, at: [0, 0.5, 2], BoxCollider: {{}}, RigidBody: {{mass: {}}}}}", mass));
        walk(addWalker(), {0, 0, 2}, 60);
        EXPECT_EQ(crate.position().z > 3.5f, mass == 20) << crate.position().z;
    }
}

TEST_F(Physics, ACompoundRestsOnItsChildrenAndFallsWhenItsSupportGoes) {
    addFloor();
    Object& shelf = game.spawn("{name: Shelf, at: [0, 40, 0], BoxCollider: {size: [9, 1, 9]}}");
    Object& table = game.spawn(
        "{name: Table, at: [0, 43, 0], children: [{name: A, at: [-1, -1, 0], BoxCollider: {}},"
        " {name: B, at: [1, -1, 0], BoxCollider: {}}]}");
    // The body comes after the child colliders and has to take them over. Their undersides lie 1.5
    // below the table, so it rests at 40.5 + 1.5 = 42 on the shelf and at 1.5 on the floor.
    RigidBody& body = table.add<RigidBody>();
    game.wait(5);
    EXPECT_NEAR(table.position().y, 42, 0.03f);
    shelf.destroy();
    game.wait(5);
    EXPECT_NEAR(table.position().y, 1.5f, 0.03f);

    table.setPosition({0, 10, 0});
    game.wait(0.5f);
    body.destroyComponent();
    game.frame();
    const float height = table.position().y;
    game.wait(1);
    EXPECT_NEAR(height, 8.6f, 0.3f);
    // Without its body the table must stay exactly where it was, hence no tolerance.
    EXPECT_EQ(table.position().y, height);
}

TEST_F(Physics, AForceLastsOneStep) {
    const auto body =
        game.spawn("{name: Ball, SphereCollider: {}, RigidBody: {mass: 2, useGravity: false}}").get<RigidBody>();
    // 300 on a mass of 2 for one step of 1/50 s gives a speed of 3, and a second step would double
    // it. The NAN force has to be dropped, or it would spoil the velocity.
    body->addForce({300, 0, 0});
    body->addForce({NAN, 0, 0});
    game.wait(1);
    EXPECT_LT(distance(body->velocity(), Vec3{3, 0, 0}), 1e-4f);
    body->setUseGravity(true);
    game.wait(1);
    EXPECT_LT(distance(body->velocity(), Vec3{3, -9.81f, 0}), 0.25f);
}

TEST(PhysicsRuns, AHeapFallsTheSameWayTwice) {
    const auto dropHeap = [] {
        TestRun game;
        game.load("objects: [{name: Floor, BoxCollider: {size: [50, 1, 50]}}]");
        for (int index = 0; index < 30; ++index) {
            game.spawn(fmt::format("{{name: Crate, at: [{}, {}, 0], yaw: {}, BoxCollider: {{}}, RigidBody: {{}}}}",
                                   index % 3 * 0.4f, 2 + index * 1.1f, index * 20));
        }
        game.wait(5);
        std::vector<Vec3> places;
        for (const Ref<Object>& root : scene::roots()) places.push_back(root->position());
        return places;
    };
    const auto first = dropHeap();
    // Places are compared exactly, so any difference in stepping or in the order of contacts
    // between two fresh games shows up.
    EXPECT_TRUE(first == dropHeap());
    // The highest crate starts at 2 + 29 * 1.1 = 33.9, so this makes sure the heap fell and two
    // frozen heaps don't pass as equal.
    EXPECT_LT(first.back().y, 10);
}

}  // namespace
}  // namespace zel
