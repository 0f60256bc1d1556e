/*
 * Loads small scenes written as YAML and checks the objects they make or the error they raise. The
 * first test reads fields and positions back through a script; the second runs a table of faulty
 * scenes against one good scene that must survive them.
 */
#include "support/test_run.h"

namespace zel {
namespace {

TEST(Content, InstancesOverrideWhatTheyInherit) {
    TestRun game;
    game.load(R"(
objects:
  - {id: spot, at: [4, 0, 0]}
  - {prefab: test_slow_blinker, at: spot}
  - {prefab: test_slow_blinker, name: b, seconds: 2, dark: 3, target: "@spot", override: {bulb: {at: [0, 1, 0]}}}
  - {prefab: test_blinker, name: c, target: test_blinker}
)");
    // The first instance keeps its prefab's values and takes its place from the object with the id
    // spot. The second replaces both times, its target and its bulb's place. The third names a
    // prefab as its target without an @, so the field holds that prefab and no such object appears
    // in the scene.
    game.script(R"(
        expect field test_slow_blinker OnOffObjectState.OnTimeSec == 5
        expect field test_slow_blinker OnOffObjectState.OffTimeSec == 1
        expect field test_slow_blinker OnOffObjectState.controlObject == Bulb
        expect position test_slow_blinker/Bulb x == 4
        expect field b OnOffObjectState.OnTimeSec == 2
        expect field b OnOffObjectState.OffTimeSec == 3
        expect field b OnOffObjectState.controlObject == spot
        expect position b/Bulb y == 1
        expect field c OnOffObjectState.controlObject == test_blinker
        expect exists test_blinker == false
    )");
}

TEST(Content, MistakesAreReportedWithTheirPlaceAndChangeNothing) {
    // Pairs a faulty scene with a part of the message it must give. Lines count from 1 within the
    // text, so a mistake after the first line break is reported at test:2.
    const std::pair<const char*, const char*> cases[] = {
        {"objects: [{name: a]", "test:1:"},
        {"objets: []", "did you mean 'objects'"},
        {"objects:\n  - CopyRotatoin: {}",
         "test:2: unknown key, parameter or component 'CopyRotatoin'; did you mean 'CopyRotation'"},
        {"objects:\n  - CopyRotation:\n      alsoCopyPostion: true", "test:3: CopyRotation has no field"},
        {"objects: [{OnOffObjectState: {OnTimeSec: soon}}]", "expected a number, not 'soon'"},
        {"objects:\n  - Model: {model: nonesuch}", "test:2: there is no 'nonesuch' among the models"},
        {"objects:\n  - Particles: {effect: nonesuch}", "test:2: there is no 'nonesuch' among the effects"},
        {"objects: [{at: {x: 1}}]", "expected a list"},
        {"objects: [{prefab: test_blinkr}]", "did you mean 'test_blinker'"},
        {"objects: [{id: guard}, {CopyRotation: {transformOBj: '@gaurd'}}]", "did you mean 'guard'"},
        {"objects: [{id: a}, {id: a}]", "used twice"},
        {"objects: [{prefab: test_own_heir}]", "inherits from itself"},
        {"objects: [{prefab: test_own_child}]", "contains itself"},
        {"extends: ../../content/scenes/mission", "there is no"},
        {"objects: &loop [*loop]", "own alias"},
    };
    TestRun game;
    // This object shows whether a failed load leaves the current scene alone.
    game.load("objects: [{id: before}]");
    for (const auto& [yaml, expected] : cases) {
        // Stays empty when nothing is thrown, so a mistake that loads without complaint fails the
        // search below.
        std::string message;
        try {
            game.load(yaml);
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(expected), std::string::npos) << yaml << "\ngave: " << message;
        EXPECT_TRUE(scene::find("before"));
    }
}

}  // namespace
}  // namespace zel
