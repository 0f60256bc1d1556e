#include "player/controls/third_person_camera.h"

#include "player/controls/debug_trail.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float sightRange = 40;
constexpr float hiddenCloseDist = -4;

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
    if (!isPlayerInSight()) controlScript->camCloseDist = hiddenCloseDist;
}

bool ThirdPersonCamera::isPlayerInSight() {
    const Vec3 chest = GameDataScript::mainPlayer->position() + axisUp;
    lookPoint->lookAt(chest);
    if (targetTrail) {
        targetTrail->from = lookPoint->position();
        targetTrail->to = chest;
    }
    const auto hit = physics::raycast(lookPoint->position(), lookPoint->forward(), {.maxDistance = sightRange});
    // A crouching or fallen body lets the ray pass over it, and is not hidden for that.
    if (!hit || hit->distance > distance(lookPoint->position(), chest)) return true;
    return hit->object().root().name() == mainPlayerName;
}

}  // namespace zel
