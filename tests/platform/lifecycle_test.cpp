/*
 * Checks the order in which objects and components are created, enabled, started, stepped and
 * destroyed, and how references, messages, tasks and scene changes behave along the way. Witness
 * appends its callbacks to a static string, which outlives the objects, and the tests compare that
 * string or the component's fields after a chosen number of frames. A test loads a scene from
 * text, acts on it and then lets frames pass, because starts, destruction and scene loads take
 * effect there and not at the call.
 */
#include "platform/scene/world.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// Writes down what happens to it.
class Witness final : public Component {
public:
    // The names given here are those used in scene text, as in Witness: {value: 7}, and for
    // sending messages. The test of copies relies on the registered fields being carried over.
    static void describe(Type<Witness>& type) {
        type.field("value", &Witness::value);
        type.field("other", &Witness::other);
        type.field("others", &Witness::others);
        type.field("leavesAtOnce", &Witness::leavesAtOnce);
        type.message("Hit", &Witness::Hit);
        type.shared("events", events);
        type.shared("remembered", remembered);
    }

    static inline std::string events;
    // Static, so it still refers to a component when the scene that held it is replaced; the test
    // of loading expects the change to clear it.
    static inline Ref<Witness> remembered;
    float value = 0;
    Ref<Witness> other;
    std::vector<Ref<Object>> others;
    bool leavesAtOnce = false;
    int steps = 0;
    // Empty unless a test sets it. onFrame checks first, because calling an empty std::function
    // throws.
    std::function<void()> eachFrame;

    // The coroutine goes on using this component after the wait, so it must be started as a task
    // on the same object, which ends it in time.
    Task countAfter(Wait wait) {
        co_await wait;
        ++value;
    }

private:
    // Each note ends in a space, hence the trailing space in the expected strings: "a:create
    // a:enable ".
    void note(std::string_view what) const { events += fmt::format("{}:{} ", name(), what); }
    void onCreate() override {
        note("create");
        // Going inactive here, before the enabling, means that neither enable nor start follows,
        // and no disable either.
        if (leavesAtOnce) object().setActive(false);
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onStep() override { ++steps; }
    void onFrame() override {
        if (eachFrame) eachFrame();
    }
    void Hit(float damage) { value += damage; }
};

class Early final : public Component {
public:
    // A lower number starts earlier, so this goes before a Witness even when it stands last in the
    // scene.
    static void describe(Type<Early>& type) { type.startOrder(-1); }

private:
    void onStart() override { Witness::events += "early "; }
};

class Lifecycle : public testing::Test {
protected:
    static void addTypes(Registry& types) {
        types.add<Witness>("Witness");
        types.add<Early>("Early");
    }
    // Empties the record as it reads it, so each check sees only what happened since the one
    // before.
    static std::string takeEvents() { return std::exchange(Witness::events, ""); }
    Witness& witness(std::string_view path) { return game.component<Witness>(path); }

    TestRun game{addTypes};
};

TEST_F(Lifecycle, LoadCreatesEverythingBeforeTheStartsWhichGoInDeclaredOrder) {
    game.load(R"(
objects:
  - {id: a, Witness: {}}
  - {id: off, Witness: {enabled: false}}
  - {id: hidden, active: false, Witness: {}}
  - {id: shy, Witness: {leavesAtOnce: true}}
  - {Early: {}}
)");
    // The disabled component is created but neither enabled nor started, and the one on an
    // inactive object is not even created. Early is last in the text yet starts first, after all
    // the creating is done.
    EXPECT_EQ(takeEvents(), "a:create a:enable off:create shy:create early a:start ");
}

TEST_F(Lifecycle, ActivationCreatesAtOnceButStartsLaterAndOnlyOnce) {
    game.load("objects: [{id: a, active: false, Witness: {}}]");
    game.object("a").setActive(true);
    EXPECT_EQ(takeEvents(), "a:create a:enable ");
    game.frame();
    game.object("a").setActive(false);
    game.object("a").setActive(true);
    // The object is already active, so this must not cause a second enable. The restart after the
    // pause brings no second start.
    game.object("a").setActive(true);
    game.frame();
    EXPECT_EQ(takeEvents(), "a:start a:disable a:enable ");
}

TEST_F(Lifecycle, StepsRunFiftyTimesAScaledSecond) {
    game.load("objects: [{id: a, Witness: {}}]");
    // 60 s at 50 steps a second make 3000. The second spent at scale 0 adds none, and 2 s at half
    // scale add 50, which gives 3050.
    game.wait(60);
    EXPECT_EQ(witness("a").steps, 3000);
    time::setScale(0);
    game.wait(1);
    time::setScale(0.5f);
    game.wait(2);
    EXPECT_EQ(witness("a").steps, 3050);
}

TEST_F(Lifecycle, ADestroyedObjectTestsEmptyButStaysReadableUntilForgotten) {
    game.load(R"(
objects:
  - id: parent
    at: [1, 0, 0]
    children: [{id: a, at: [0, 2, 0], Witness: {value: 7, other: "@.", others: ["@."]}}]
)");
    Ref<Witness> watched = witness("a");
    watched->object().destroy();
    // Destroying twice must be harmless. The reference goes on testing true until the frame ends.
    watched->object().destroy();
    EXPECT_TRUE(watched);
    game.wait(3);

    EXPECT_FALSE(watched);
    // Calls on a destroyed object do nothing: had the message arrived, the value would be 8.
    watched->object().send("Hit", 1.0f);
    watched->object().setActive(true);
    EXPECT_EQ(watched->other->value, 7);
    // The world position is the parent's (1, 0, 0) plus the local (0, 2, 0), and stays readable
    // although the parent no longer counts the child.
    EXPECT_EQ(watched->position(), Vec3(1, 2, 0));
    EXPECT_EQ(game.object("parent").childCount(), 0);

    // This drops the last reference from outside. What remains are the object's references to
    // itself through other and others.
    watched.reset();
    game.wait(1);
    EXPECT_EQ(game.run().world().graveCount(), 0) << "its references to itself must not keep it";
}

TEST_F(Lifecycle, AnUnsetReferenceEndsTheCallbackAndIsLoggedOnce) {
    game.forgiveFaults();
    game.load("objects: [{id: a, Witness: {}}, {id: b, Witness: {}}]");
    // The reference is unset, so the callback ends at the arrow, before the assignment, and the
    // value stays 0. The other component must still get its frames.
    witness("a").eachFrame = [&] { witness("a").value = witness("a").other->value + 1; };
    witness("b").eachFrame = [&] { ++witness("b").value; };
    for (int frame = 0; frame < 3; ++frame) game.run().frame();
    EXPECT_EQ(witness("a").value, 0);
    EXPECT_EQ(witness("b").value, 3);
    // Three frames fail in the same way and give one log entry.
    EXPECT_EQ(log::count("Witness on /a"), 1);
}

TEST_F(Lifecycle, ALoadWaitsForTheFrameEndAndSparesKeptObjects) {
    game.load("objects: [{id: Twin, Witness: {value: 1}}, {id: a, Witness: {}}]");
    game.object("Twin").keepAcrossScenes();
    Witness::remembered = witness("a");
    time::setScale(0);
    // Of two requests in one frame the later one counts, so the wrong name does no harm. Until the
    // frame ends the old scene can still be searched.
    scene::load("no_such_scene");
    scene::load("twin");
    EXPECT_TRUE(scene::find("a"));
    game.frame();

    EXPECT_EQ(scene::currentName(), "twin");
    EXPECT_FALSE(Witness::remembered.isSet());
    EXPECT_EQ(scene::find<Witness>("Twin")->value, 1) << "the kept one is found before its twin";
    // The time scale belongs to the run, not to the scene, and survives the change.
    EXPECT_EQ(time::scale(), 0);
}

TEST_F(Lifecycle, ABadLoadLeavesThePresentScene) {
    game.forgiveFaults();
    game.load("objects: [{id: a}]");
    // Names that are missing, climb out of the folder or are absolute are all refused, and each is
    // logged.
    for (const char* name : {"no_such_scene", "../scenes/twin", "/etc/passwd"}) {
        scene::load(name);
        game.run().frame();
        EXPECT_TRUE(scene::find("a")) << name;
    }
    EXPECT_EQ(log::count("cannot load scene"), 3);
}

TEST_F(Lifecycle, ACopyTakesFieldsAndRemapsOnlyItsOwnReferences) {
    game.load(R"(
objects:
  - {id: outside}
  - {id: a, Witness: {other: "@part", others: [part, outside]}, children: [{id: part, Witness: {}}]}
)");
    // Changed after loading, so that the 5 found in the copy must come from the living component
    // and not from the scene text.
    witness("part").value = 5;
    Object& copy = scene::copy(game.object("a"), {3, 0, 0}, noRotation);
    const Witness& twin = *copy.get<Witness>();
    EXPECT_EQ(twin.other->object().path(), "/a(Clone)/part");
    EXPECT_EQ(twin.other->value, 5);
    // The part lies at its parent's origin, so (3, 0, 0) proves that the reference leads to the
    // copy's own part. The object outside the copied tree is kept as it is.
    EXPECT_EQ(twin.others[0]->position(), Vec3(3, 0, 0));
    EXPECT_EQ(twin.others[1], scene::find("outside"));
}

TEST_F(Lifecycle, SearchFollowsPathsRenamingAndActivity) {
    game.load(R"(
objects:
  - {id: a, children: [{id: b, children: [{id: c, tag: Mark}]}]}
  - {name: c, tag: Mark}
)");
    // A path without a leading slash may begin at any depth, and one with it begins at a root. A
    // slash at the end is ignored, but no level may be left out. The nested c is found before the
    // root of the same name.
    for (const char* path : {"c", "b/c", "/a/b/c", "a/b/c/"}) EXPECT_EQ(scene::find(path)->path(), "/a/b/c") << path;
    for (const char* path : {"/b/c", "a/c", "", "/"}) EXPECT_FALSE(scene::find(path)) << path;
    game.object("b").setName("d");
    EXPECT_TRUE(scene::find("d/c"));
    // An inactive parent hides its children from searches, so the tag now leads to the root c.
    // Once that is retagged, nothing is found, though the hidden one still bears the tag.
    game.object("d").setActive(false);
    EXPECT_EQ(scene::findWithTag("Mark")->path(), "/c");
    game.object("/c").setTag("Other");
    EXPECT_TRUE(scene::findAllWithTag("Mark").empty());
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsButNotInactiveObjects) {
    game.load(R"(
objects:
  - {id: a, Witness: {enabled: false}, children: [{id: b, Witness: {}}, {id: c, active: false, Witness: {}}]}
)");
    game.object("a").broadcast("Hit", 2);
    // An optional message without a receiver passes in silence; the same message sent without that
    // option is the one logged.
    game.object("a").send("Nothing", Receiver::optional);
    game.object("a").send("Nothing");
    EXPECT_EQ(Vec3(witness("a").value, witness("b").value, witness("c").value), Vec3(2, 2, 0));
    EXPECT_EQ(log::count("Nothing has no receiver"), 1);
}

TEST_F(Lifecycle, TasksWaitInScaledTimeAndEndWithTheirObject) {
    game.load("objects: [{id: a, Witness: {}}]");
    Witness& a = witness("a");
    a.startTask(a.countAfter({1}));
    // Disabling the component does not stop its task. The wait of 1 s ends with the 30th frame.
    a.setEnabled(false);
    game.frames(29);
    EXPECT_EQ(a.value, 0);
    game.frame();
    EXPECT_EQ(a.value, 1);

    time::setScale(0);
    a.startTask(a.countAfter(nextFrame()));
    // At scale 0 this wait cannot end, while the one for the next frame does, so the value goes to
    // 2 and not 3.
    a.startTask(a.countAfter({0.1f}));
    game.wait(1);
    EXPECT_EQ(a.value, 2);

    // Deactivating the object ends the pending task for good: activating it again and letting time
    // run does not revive it.
    a.object().setActive(false);
    a.object().setActive(true);
    time::setScale(1);
    game.wait(1);
    EXPECT_EQ(a.value, 2);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    game.load("objects: [{id: a, at: [1, 2, 3], rotation: [10, 200, 30]}, {id: b, at: [5, 0, 0], yaw: 90, scale: 2}]");
    Object& a = game.object("a");
    a.setParent(game.object("b"));
    EXPECT_LT(distance(a.position(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_LT(distance(a.eulerAngles(), Vec3(10, 200, 30)), 1e-3f);
    // The new parent is scaled by 2, so the local scale has to halve for the size in the world to
    // stay the same.
    EXPECT_EQ(a.localScale(), Vec3(0.5f));
    EXPECT_LT(distance(game.object("b").forward(), axisRight), 1e-6f);
}

}  // namespace
}  // namespace zel
