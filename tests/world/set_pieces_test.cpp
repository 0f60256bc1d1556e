/*
 * Runs the train, the helicopter and the cinematic cameras through their sequences and checks
 * positions and flags along the way. The train tests share one line and differ in the options
 * handed to railway(), plus track pieces where a derailment is wanted. Times and places are
 * checked as ranges, because what matters is that a stage has been reached, not the exact frame.
 */
#include "world/proving_ground.h"
#include "world/scripted/cinematic_cameras.h"

namespace zel {
namespace {

/// A train on a line along x 10, with its engine just inside the yard.
std::string railway(std::string_view options) {
    // Doubled braces come out as single ones, and the lone pair takes the options. The line runs
    // 200 m along Z, from -53 to 147, which the limits in the tests below refer to.
    return fmt::format(R"(
  - {{id: line, Spline: {{nodes: [[10, 0, -53], [10, 0, 0], [10, 0, 147]]}}}}
  - {{prefab: train, path: "@line", {}}})",
                       options);
}

TEST(Train, StartsAfterAnOddDelayAndHaltsAtAStopThatItJumps) {
    ProvingGround game(railway("delay: 1.01, speed: 90, stop: 60, derailable: false"));
    // After 1 s the delay of 1.01 has 0.01 s left, so the train must still be waiting. Car 3 must
    // trail more than 24 m behind when the engine halts.
    game.script(R"(
        wait 1
        expect field Train TrainEngineScript.isStart == false
        until 1 field Train TrainEngineScript.isRunning == false
        expect position Train z < 11
        expect distance Train TrainCar3 > 24
    )");
}

TEST(Train, CallsAtItsStationAndRunsOnToTheEndOfTheLine) {
    ProvingGround game(railway("station: 40, stationSteps: 100, derailable: false"));
    // The halt lasts between 1.9 and 3.9 s, and the stop is logged once.
    game.script(R"(
        until 20 log "Station Stop" == 1
        wait 1.9
        expect log "Station Go" == 0
        until 2 log "Station Go" == 1
        until 40 field Train TrainEngineScript.isRunning == false
        expect position Train z > 145
    )");
}

TEST(Train, HaltsAtWhicheverEndOfTheLineItRunsTowards) {
    // A negative speed runs the train backwards to the end at z -53.
    for (const auto& [speed, end] : {std::pair{"20", "z > 145"}, std::pair{"-20", "z < -52"}}) {
        SCOPED_TRACE(speed);
        ProvingGround game(railway(fmt::format("speed: {}, derailable: false", speed)));
        game.script(fmt::format(R"(
        until 12 field Train TrainEngineScript.isRunning == false
        expect position Train {}
        expect field Train TrainEngineScript.isStart == false
    )",
                                end));
    }
}

TEST(Train, PassesOverSoundTrackAndDerailsAtBlownTrack) {
    ProvingGround game(railway("delay: 1") + R"(
  - {prefab: track_piece, at: [10, 0, -10]}
  - {prefab: track_piece, name: Blown, at: [10, 0, 12]})");
    // Reaching z above 0 means that the whole piece at z -10 was passed without harm. After 6 s
    // the engine must lie beside the line, at rest and not sunk into the ground.
    game.script(R"(
        send Blown ObjectBreakHit 2000
        until 10 field Train TrainEngineScript.isDerailed == true
        expect position Train z > 0
        expect field Train TrainEngineScript.isRunning == false
        wait 6
        expect position Train y > -1
    )");
    const Object& engine = game.object("Train");
    EXPECT_GT(std::abs(engine.position().x - 10), 1);
    EXPECT_LT(length(engine.get<RigidBody>()->velocity()), 0.2f);
}

TEST(Train, RunsOverAPlayerOnTheTrack) {
    // There is no track piece on this line and derailing is not turned off, so bare line must not
    // be taken for blown track.
    ProvingGround game(railway("stop: 70"));
    game.script(R"(
        place MainPlayer 10 0 0
        until 8 field MainPlayer LifeScript.isDead == true
        expect field Train TrainEngineScript.isDerailed == false
    )");
}

TEST(Helicopter, TakesOnlyItsPassengerAndClimbsAway) {
    ProvingGround game(R"(
  - {prefab: helicopter, id: heli, at: [2.1, 0, 0], yaw: 180}
  - {prefab: general, at: [0, 0, -22], patrol: ["@heli/Boarding"], oblivious: true, peaceful: true})");
    // The player starts 2.1 m from the helicopter and must be neither taken aboard nor able to
    // start it. Once the general has vanished inside, the climb passes 60 m between 20 and 23 s
    // later.
    game.script(R"(
        wait 1
        expect active MainPlayer == true
        expect field Helicopter HelicopterMain.isStartEngine == false
        place MainPlayer -20 0 20
        until 20 field Helicopter HelicopterMain.isStartEngine == true
        until 30 active AI_Enemy_GermanGeneral == false
        wait 20
        expect position Helicopter y < 60
        until 3 position Helicopter y > 60
    )");
    EXPECT_NEAR(game.object("Helicopter").eulerAngles().x, 10, 1);
}

TEST(Cinematic, KeepsToItsTimetable) {
    ProvingGround game(R"(
  - {id: King, at: [0, 0, 9]}
  - {prefab: cinematic_cameras, king: "@King", meeting: centre})");
    auto& cameras = game.component<CinematicCamerasKingAndPlayer>("CinematicCameras");
    // A reference, so each check reads the line showing at that moment.
    const auto& line = game.component<MissionMonitor>("MissionMonitor").dialogString;
    game.frame();
    cameras.PlayCinematic();
    // No frame has run since the call, so the main camera must be gone at once.
    EXPECT_FALSE(Camera::main());
    game.wait(6.1f);
    EXPECT_EQ(line, "Father!...");
    EXPECT_NEAR(cameras.playerPanUpCam->position().z, 9, 0.3f);
    game.wait(4);
    EXPECT_EQ(line, "Corvanne! ...is that you?");
    EXPECT_TRUE(cameras.staticKingBackCam->isEnabled() && !cameras.playerPanUpCam->isEnabled());
    game.wait(3);
    EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace zel
