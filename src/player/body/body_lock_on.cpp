/*
 * Points the player's body and gun, either by the given angles or by locking on to the closest
 * visible character. `gunSetting.isOn` chooses between them on each call. Locking on filters
 * candidates through `closestTarget`, whose caller supplies the last test, and then turns the body
 * and the muzzle. Soldiers are left alone by `UpdateAimingAngle`.
 */
#include "platform/navigation.h"
#include "player/body/rpg_charachter_script.h"
#include "player/tags.h"
#include "player/weapons/hit_scan.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr float bodyTurnRate = 8;
constexpr float handGunDrop = 1.9f;  ///< Degrees.
constexpr float lockOnRange = 25;
constexpr float sightRange = 60;
// Shares of a target's height.
constexpr float aimHeight = 0.85f;
constexpr float sightHeight = 0.65f;

bool areCiviliansTargets() {
    const std::string& mission = GameDataScript::selectedMissionString;
    return mission == "Training_12" || mission == "Training_13";
}

// A target without a model below it counts as off screen.
bool isOnScreen(Object& target) {
    const auto model = target.getBelow<Model>();
    return model && model->isVisible();
}

}  // namespace

void RpgCharachterScript::UpdateAimingAngle(float hrAngle, float vrAngle) {
    if (isAI) return;
    if (GameDataScript::gunSetting.isOn) {
        steerAim(hrAngle, vrAngle);
    } else {
        lockOnClosestTarget();
    }
    // Comes after the aiming, so that the beam starts from where the muzzle has just been turned
    // to.
    if (laserTrail && laserTrail->isEnabled()) {
        laserTrail->from = laserTrail->position();
        laserTrail->to = aimTarget->position();
    }
}

void RpgCharachterScript::steerAim(float hrAngle, float vrAngle) {
    // The body covers a share of the remaining angle on each frame: at 60 frames a second 8 / 60,
    // about 13 percent.
    angle = lerpAngle(angle, hrAngle, time::delta() * bodyTurnRate);
    gunPointXangle = dampedTurn(gunPointXangle, vrAngle);
    gunPointYangle = dampedTurn(gunPointYangle, hrAngle);
    if (const Ref<Object> muzzle = muzzleOf(gunInSlot())) {
        // Only handguns get the extra pitch: an angle of 10 becomes 11.9.
        muzzle->setEulerAngles({gunPointXangle + (isHandGun(gunInSlot()) ? handGunDrop : 0), gunPointYangle, 0});
    }
}

void RpgCharachterScript::lockOnClosestTarget() {
    const Ref<Object> target = closestTarget([this](const Object& candidate) {
        return (areCiviliansTargets() || !candidate.nameContains("Civilian")) && isTargetOnSight(candidate);
    });
    // Range is tested after the choice, which loses nothing: if the closest is too far, so are the
    // rest.
    if (!target || target->distanceTo(object()) > lockOnRange) return;

    face(target->position());
    // The agent is there, because `isTargetOnSight` refuses targets without one. A height of 2 at
    // scale 1.1 gives 2.2, and the muzzle looks 1.87 above the target's position.
    const float height = target->get<NavAgent>()->height * target->scale().y;
    if (const Ref<Object> muzzle = muzzleOf(gunInSlot()))
        muzzle->lookAt(target->position() + axisUp * height * aimHeight);
}

// Turns `headLookPoint` towards the target as a side effect, so that point is left facing the last
// candidate tested.
bool RpgCharachterScript::isTargetOnSight(const Object& target) {
    const auto agent = target.get<NavAgent>();
    if (!agent) return false;
    headLookPoint->lookAt(target.position() + axisUp * agent->height * sightHeight);
    const std::optional<RayHit> hit = hit_scan::aim(*headLookPoint, object(), sightRange);
    if (!hit) return false;
    // The ray may strike a part of the character, so the tag is taken from the root.
    const std::string& tag = hit->object().root().tag();
    return tag == tags::body || tag == tags::head;
}

Ref<Object> RpgCharachterScript::closestTarget(const std::function<bool(const Object&)>& isEligible) const {
    Ref<Object> closest;
    for (const Ref<Object>& candidate : scene::findAllWithTag(tags::body)) {
        // Distance is compared first, so the costlier tests run only for a candidate that could
        // win. At equal distance the earlier one stays.
        if (closest && candidate->distanceTo(object()) >= closest->distanceTo(object())) continue;
        const auto life = candidate->get<LifeScript>();
        // `isEligible` goes last because it may cast a ray.
        if (life && life->isAwakeAndAlive() && isOnScreen(*candidate) && isEligible(*candidate)) closest = candidate;
    }
    return closest;
}

}  // namespace zel
