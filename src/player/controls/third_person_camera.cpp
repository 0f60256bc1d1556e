/*
 * Tests in every step whether the player's chest or head can be seen, and if neither can,
 * overwrites the control script's camCloseDist to draw the camera in. The test point stays where
 * sight was lost until he shows again.
 */
#include "player/controls/third_person_camera.h"

#include "player/controls/debug_trail.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float chestHeight = 1;
constexpr float headHeight = 1.6f;
// Below zero to outweigh the far setting: with far 10 and zoom 0.5 the blend is 3.
constexpr float hiddenCloseDist = -4;

bool isClear(Vec3 eye, Vec3 point) {
    const auto hit = physics::linecast(eye, point);
    // Hitting the player himself counts as seeing him.
    return !hit || hit->object().root().name() == mainPlayerName;
}

}  // namespace

void ThirdPersonCamera::describe(Type<ThirdPersonCamera>& type) {
    type.field("lookPoint", &ThirdPersonCamera::lookPoint).required();
    type.field("showDebugTargetTrail", &ThirdPersonCamera::showDebugTargetTrail);
}

void ThirdPersonCamera::onStart() {
    if (showDebugTargetTrail) targetTrail = addDebugTrail(*lookPoint);
    controlScript = scene::find<RpgCharacterControlScript>("_GAME_STATE");
}

void ThirdPersonCamera::onStep() {
    const Vec3 feet = GameDataScript::mainPlayer->position();
    const Quat view = object().rotation();
    const Vec3 eye = hiddenFrom ? feet + view * *hiddenFrom : lookPoint->position();
    if (targetTrail) {
        targetTrail->from = eye;
        targetTrail->to = feet + axisUp * chestHeight;
    }
    if (isClear(eye, feet + axisUp * chestHeight) || isClear(eye, feet + axisUp * headHeight))
        return hiddenFrom.reset();
    // Stored once per loss of sight, with the view rotation taken out, so the point moves with him
    // and turns with the camera.
    if (!hiddenFrom) hiddenFrom = glm::inverse(view) * (eye - feet);
    controlScript->camCloseDist = hiddenCloseDist;
}

}  // namespace zel
