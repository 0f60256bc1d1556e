/*
 * Runs one goal of the pilot from the opening of the mission to its end. Frames pass only through
 * tick, which first looks for a win, a death or spent patience and leaves by an exception, so
 * goals need no such tests. A win ends the run quietly, while a failed line goes on to the caller.
 */
#include "playtest/pilot/pilot.h"

#include "playtest/fingers.h"

#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel::playtest {
namespace {

// One allowance for the whole goal, counted in frames from the pilot's construction, with the
// opening wait included.
constexpr float patienceSeconds = 120;
constexpr float openingCameraMoveSeconds = 1.4f;

RpgCharacterControlScript& findControls() {
    const auto controls = scene::find<RpgCharacterControlScript>("_GAME_STATE");
    // With hardware keys enabled the pilot is refused, as its hands work only the touch controls.
    if (!controls || GameDataScript::isHardwareKeysEnabled)
        throw LineFailed("the pilot needs a mission's touch controls");
    return *controls;
}

std::string statusLine() {
    const auto monitor = scene::find<MissionMonitor>("MissionMonitor");
    return monitor && monitor->missionStatString.size() > 2 ? "; the status is \"" + monitor->missionStatString + "\""
                                                            : "";
}

}  // namespace

void flyPilot(Driver& driver, const std::function<void(Pilot&)>& goal) {
    Pilot pilot(driver);
    try {
        // Runs at least one frame, even when the scene has long been loaded.
        do pilot.tick();
        while (time::sinceSceneLoad() < openingCameraMoveSeconds);
        goal(pilot);
        pilot.hands.letGo();
        // Lifted fingers count only from the next frame, so one more is run before the next script
        // line.
        pilot.tick();
    } catch (const Pilot::MissionWon&) {
    }
}

// The controls are declared before the hands, and must stay so, because the hands are built from
// them.
Pilot::Pilot(Driver& gameDriver)
    : driver(gameDriver), controls(findControls()), hands(*controls), framesLeft(Driver::framesIn(patienceSeconds)) {}

RpgCharachterScript& Pilot::body() const {
    return *GameDataScript::mainPlayer->get<RpgCharachterScript>();
}

void Pilot::tick() {
    // Comes before the test for the end of the game, so that a win is not reported as a failure.
    if (ExtractionPointScript::isExtracted) throw MissionWon{};
    const auto fail = [&](std::string_view what) {
        const Vec3 at = position();
        throw LineFailed(fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} s into the mission, while {}{}", what,
                                     at.x, at.y, at.z, time::sinceSceneLoad(), doing.empty() ? "waiting" : doing,
                                     statusLine()));
    };
    if (GameDataScript::isEndGame) fail(body().isDead() ? "the player died" : "the mission ended");
    // An allowance of N lets N frames through, and the tick after them fails.
    if (framesLeft-- <= 0) fail(time::scale() == 0 ? "the game is paused" : "the pilot gave up");
    driver.frame();
}

void Pilot::wait(float seconds) {
    for (int frames = Driver::framesIn(seconds); frames > 0; --frames) tick();
}

void Pilot::tap(std::string_view button) {
    const Ref<Object> target = driver.findObject(button);
    if (!target || !target->isActive()) throw LineFailed(fmt::format("there is no {} on the screen", button));
    for (int wait = 0; wait < framesToSettle && isSettling(*target); ++wait) tick();
    for (int attempt = 0; attempt <= framesForAPressToLand; ++attempt) {
        hands.press(*target);
        tick();
        // Has to be read before the release, since pressed() gives nothing once the finger is up.
        const Ref<Object> held = hands.pressed();
        hands.release();
        tick();
        if (isPressedBy(*target, held)) return;
        // Another button took the press, so trying again would hide the mistake. Only a press that
        // reached nothing is repeated.
        if (held) throw LineFailed(fmt::format("the press on {} reached {}", target->path(), held->path()));
    }
    throw LineFailed(fmt::format("the press on {} reached nothing", target->path()));
}

// One press of the zoom zone switches the stance, so pressing when it is already right would undo
// it. The action finger must be free, or the press is ignored.
void Pilot::setCrouched(bool crouched) {
    if (body().isCrouching == crouched) return;
    hands.stopTurning();
    hands.press(RpgCharacterControlScript::ZONE_ZOOM);
    tick();
    hands.release();
    tick();
}

}  // namespace zel::playtest
