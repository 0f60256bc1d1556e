/*
 * Lets the pilot shoot and strike through the same controls as a player, frame by frame. Shooting
 * alternates between looking for a clear line, walking to a better place and holding an aim until
 * the spread has settled; striking means stalking a guard from behind and then giving a blow. The
 * methods read the state of the game anew after each tick and return to their caller's loop when
 * an attempt fails, so that a moving target is simply tried again. fightBack is the hook by which
 * travelling and shooting deal with alerted foes on the way.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "player/tags.h"
#include "playtest/pilot/detour.h"
#include "playtest/pilot/pilot.h"
#include "state/mission/mission_monitor.h"

namespace zel::playtest {
namespace {

using senses::Spot;

// Metres from which a shot is taken when the manner gives no `within`.
constexpr float usualRange = 16;
/// Beyond this only large things are shot at, such as a plane, and the aim may stray further.
constexpr float farShot = 35;
// Extra miss allowed, in metres, for each metre beyond farShot.
constexpr float missPerFarMetre = 0.015f;
constexpr int longestAimFrames = 120;
/// This near, the camera may never get a line on what the player himself could touch.
constexpr float crampedDistance = 5;
// Lower than blockedAimFrames, so close to the target makeRoom gets its turn before stepClear
// does.
constexpr int crampedAimFrames = 24;
/// An aim that takes this long, and that a wall has spoilt more than in passing, will not come right.
constexpr int blockedAimFrames = 36;
constexpr int passingBlockFrames = 3;
/// The camera trails the finger by about this long, and the shot leaves a frame after the last look.
constexpr float aimLagSeconds = 0.16f;

// For characters reach is measured between the two positions; for other things it is the length of
// a ray from the pilot, since the middle of a large object may be out of reach.
constexpr float meleeReach = 0.95f;
constexpr float propReach = 0.6f;
// Measured from where the target looks: 0 is face to face, 180 is right behind him.
constexpr float behindAngle = 125;
/// Within this of an unaware guard the pilot walks, and minds which way he looks.
constexpr float stalkingDistance = 7.5f;
/// After this long out of a guard's sight, the pilot takes his chance.
constexpr float longestLurkSeconds = 45;

/// Frames on target until the spread, which shrinks by a sixth in each, is small enough at this distance.
int framesToSettle(float metres, Spot spot) {
    // Solves spread * (5/6)^n = tolerated for n, where the spread grows with distance. At 16 m it
    // starts at 0.24, so a body shot needs 3 + 6 = 9 frames and a head shot 3 + 11 = 14. At 5 m
    // the body's tolerance is met from the start, and max keeps the negative result from cutting
    // into the 3 frames.
    constexpr float spreadOffTarget = 0.015f;
    constexpr int framesToRaiseGun = 3;
    const float tolerated = spot == Spot::head ? 0.03f : 0.08f;
    return framesToRaiseGun +
           std::max(0, roundToInt(std::log(tolerated / (spreadOffTarget * metres)) / std::log(5.0f / 6)));
}

/// Whether a patrolling guard who is `gap` metres ahead can be reached before he moves on from his next point.
bool canCatchUp(const AgentNavMeshScript& guard, float gap) {
    constexpr float runSpeed = 4.2f, walkSpeed = 1.7f, secondsPerReport = 0.22f, secondsForBlow = 0.7f;
    const float walkSeconds = guard.agent->remainingDistance() / guard.agent->speed;
    // A guard who keeps to one position will not walk off, and an agent whose speed is zero gives
    // no finite time; neither sets a deadline.
    if (guard.isOnOnePosition || !std::isfinite(walkSeconds)) return true;
    // The time for the blow is taken off, as it must land before he leaves. With a guard already
    // at his point and 10 reports to wait, 2.2 - 0.7 leaves 1.5 s: from 3 m the pilot walks the
    // missing 2.05 m in about 1.2 s, from 4 m he would be late.
    const float seconds = walkSeconds + guard.patrolWaitCount * secondsPerReport - secondsForBlow;
    for (float elapsed = 0; elapsed < seconds && gap > meleeReach; elapsed += time::frameSeconds) {
        const float his = elapsed < walkSeconds ? guard.agent->speed : 0;
        // While the guard still walks, his speed eats up part of what the pilot gains; the pilot
        // slows down once inside stalkingDistance.
        gap += (his - (gap > stalkingDistance ? runSpeed : walkSpeed)) * time::frameSeconds;
    }
    return gap <= meleeReach;
}

bool isCharacter(const Object& target) {
    return target.get<NavAgent>().isSet();
}

/// One asleep is left alone, unless the script asks for a single hit.
bool isDoneWith(const Object& target, const Manner& manner) {
    return senses::isDealtWith(target) && !(manner.isOnce && senses::flag(target, "isSleeping"));
}

}  // namespace

void Pilot::shoot(Object& target, const Manner& manner) {
    const Ref<Object> quarry = target;
    // Something that cannot be dealt with would never end the loop below, so it gets a single
    // shot, as with `once`.
    const bool isOnce = manner.isOnce || !senses::canBeDealtWith(target);
    while (isOnce ? quarry->isActive() : !senses::isDealtWith(target)) {
        giveGround(target, manner.keptDistance);
        doing = "looking for a shot at " + target.path();
        if (shotAt(target, manner)) {
            // For a single shot it counts that a round was fired, not that it hit.
            if (aimAndFire(target, manner) && isOnce) break;
            // As long as the line is still open, a failed aim is repeated from the same place;
            // only a lost line leads on to walking.
            if (isDoneWith(target, manner) || shotAt(target, manner)) continue;
        }
        if (fightBack(manner)) continue;
        const bool isStalking = !senses::isAlerted(target) && isCharacter(target) &&
                                groundDistanceTo(target.position()) < manner.within.value_or(usualRange);
        const Vec3 vantage = detour::vantageOn(target).value_or(target.position());
        // With `still`, or when there is no way on, a frame must pass all the same, or the loop
        // would spin while the game stands still.
        if (manner.isStill || !stepTowards(vantage, manner.gait.value_or(isStalking ? Gait::walk : Gait::run))) {
            halt();
            tick();
        }
    }
    halt();
}

std::optional<Vec3> Pilot::shotAt(Object& target, const Manner& manner) const {
    // While aiming, the camera comes to rest over the shoulder, and the shot leaves from there.
    const Vec3 pivot = position() + axisUp * eyeHeight;
    const Vec3 eye = pivot + lookRotation(flattened(target.position() - pivot)) * controls->shoulderOffset;
    const std::optional<Vec3> point = senses::visiblePoint(eye, target, manner.spot, body().object());
    // The line is tested from the shoulder, but the range is measured from the pivot above the
    // pilot's feet.
    return point && distance(*point, pivot) <= manner.within.value_or(usualRange) ? point : std::nullopt;
}

// Holds the fire zone, steers the view onto the target and lets go to shoot. Returns true only if
// the count of shots rose. Every other way out has to cancel the aim by a step, except after a
// release, when there is no aim left to cancel.
bool Pilot::aimAndFire(Object& target, const Manner& manner) {
    doing = "aiming at " + target.path();
    halt();
    aimByHand();
    turnViewTo(target.position());

    const Object& camera = controls->cam->object();
    // The counter is compared after the release, because letting go does not by itself prove that
    // a round left the gun.
    const int shotsBefore = MissionMonitor::playerGunShots;
    Vec3 lastPlace = target.position();
    int framesOnTarget = 0;
    int framesBlocked = 0;
    hands.press(RpgCharacterControlScript::ZONE_FIRE);
    for (int frame = 0; frame < longestAimFrames && !isDoneWith(target, manner); ++frame) {
        tick();
        // How far the target moved in this one frame; exchange stores the new place for the next
        // round.
        const Vec3 motion = target.position() - std::exchange(lastPlace, target.position());
        auto point = senses::visiblePoint(camera.position(), target, manner.spot, body().object());
        if (!point || body().isUnableToFire) ++framesBlocked;
        // The camera may still be swinging to the shoulder, so the place where it will come to
        // rest is tried before giving up.
        if (!point) point = shotAt(target, manner);
        if (!point) break;
        if (frame > blockedAimFrames && framesBlocked > passingBlockFrames && framesOnTarget == 0) {
            stepClear(target, manner);
            return false;
        }

        const Vec3 toPoint = *point - camera.position();
        const bool isOnTarget =
            body().isManualAiming && !body().isUnableToFire &&
            senses::rayHits(camera.position(), camera.forward(), target, manner.spot, body().object());
        // Starts again from zero after a single frame off target, so that framesToSettle is
        // compared with an unbroken run.
        framesOnTarget = isOnTarget ? framesOnTarget + 1 : 0;
        const bool isCramped = groundDistanceTo(target.position()) < crampedDistance && !manner.isStill;
        if (isCramped && !isOnTarget && frame > crampedAimFrames) {
            makeRoom(target);
            return false;
        }
        // The cross product with the view direction gives the distance by which the line of aim
        // passes the point where the target will be a frame from now.
        const float miss = length(cross(toPoint + motion, camera.forward()));
        // Tolerance grows slowly while the aim holds, so that a restless target does not block the
        // shot for good. For a body at 45 m after 15 frames it is 0.12 + 0.06 + 0.15 = 0.33 m.
        const float allowedMiss = (manner.spot == Spot::head ? 0.04f : 0.12f) + 0.004f * framesOnTarget +
                                  missPerFarMetre * std::max(0.0f, length(toPoint) - farShot);
        if (framesOnTarget >= framesToSettle(length(toPoint), manner.spot) && miss < allowedMiss) {
            hands.release();
            tick();
            if (MissionMonitor::playerGunShots > shotsBefore) return true;
            // These two failures are passing ones and the caller may try again; with neither a
            // blocked gun nor an attack to explain the missing shot, the line fails.
            if (body().isUnableToFire) return false;
            if (!senses::flag(body().object(), "isAttacked")) throw LineFailed("out of ammunition or charge, " + doing);
            return false;
        }
        // Motion is per frame, so the lag is turned into frames first: at 0.02 s a frame, the aim
        // leads by 8 frames of motion. The pitch below is negative for a target higher up.
        const Vec3 lead = toPoint + motion * (aimLagSeconds / time::frameSeconds);
        hands.dragAim(degrees(-std::atan2(lead.y, length(flattened(lead)))), headingOf(lead));
    }
    // Letting go would fire; a step cancels the aim.
    stepAlong(headingOf(target.position() - position()), body().isCrouching ? Gait::crouch : Gait::walk);
    halt();
    return false;
}

bool Pilot::hasRoomToShoot(Vec3 feet, Object& target, const Manner& manner) const {
    constexpr float wallMargin = 1.5f;
    const Object& self = body().object();
    const Vec3 pivot = feet + axisUp * eyeHeight;
    const Vec3 arm = lookRotation(flattened(target.position() - pivot)) * controls->shoulderOffset;
    // The wall test reaches half as far again as the shoulder, to leave the camera space. Both the
    // shoulder and the pivot must see the target, so that the line holds while the camera swings
    // out.
    return !physics::linecast(pivot, pivot + arm * wallMargin, {.excludedRoot = &self}) &&
           senses::visiblePoint(pivot + arm, target, manner.spot, self) &&
           senses::visiblePoint(pivot, target, manner.spot, self);
}

void Pilot::stepClear(Object& target, const Manner& manner) {
    constexpr int mostFrames = 30;
    const float toTarget = headingOf(target.position() - position());
    // Tries the nearest ring first and steps to the side before slanting ones. If no spot will do,
    // the way towards the target itself is taken.
    const auto findSpot = [&] {
        for (const float metres : {0.8f, 1.6f, 2.4f}) {
            for (const float turn : {-90.0f, 90.0f, -45.0f, 45.0f, 0.0f, -135.0f, 135.0f}) {
                const Vec3 spot = position() + headingDirection(toTarget + turn) * metres;
                if (navigation::nearestPoint(spot, 0.1f) && hasRoomToShoot(spot, target, manner)) return spot;
            }
        }
        return target.position();
    };
    const Vec3 spot = findSpot();
    const Gait gait = body().isCrouching ? Gait::crouch : senses::isAlerted(target) ? Gait::run : Gait::walk;
    stepAlong(headingOf(spot - position()), gait);  // Cancels the aim.
    // Ends on arrival or after 30 frames; the caller looks for a shot again in either case.
    for (int frame = 0; frame < mostFrames && stepTowards(spot, gait);) ++frame;
    halt();
}

void Pilot::makeRoom(Object& target) {
    constexpr int frames = 18;
    // Three metres away from the target, turned 45 degrees aside; used only if detour knows no
    // vantage.
    const Vec3 backAndAside = headingDirection(headingOf(position() - target.position()) + 45) * 3.0f;
    const Vec3 spot = detour::vantageOn(target).value_or(position() + backAndAside);
    stepAlong(headingOf(spot - position()), Gait::run);  // Cancels the aim.
    for (int frame = 0; frame < frames && stepTowards(spot, Gait::run);) ++frame;
    halt();
}

void Pilot::giveGround(const Object& target, float metres) {
    constexpr float metresGained = 1.5f, freeRun = 4;
    // A distance of zero returns here. Otherwise the pilot starts below `metres` and stops 1.5 m
    // beyond it, so that he does not turn round at every step: with 6 he runs from under 6 m until
    // he has 7.5 m.
    if (groundDistanceTo(target.position()) >= metres) return;
    doing = "backing away from " + target.path();
    while (!senses::isDealtWith(target) && groundDistanceTo(target.position()) < metres + metresGained) {
        // As straight away as the walls allow.
        float heading = headingOf(position() - target.position());
        // Takes the first direction with 4 m of free run. When all seven are blocked the heading
        // stays straight away.
        for (const float turn : {0.0f, 35.0f, 70.0f, -35.0f, -70.0f, 105.0f, -105.0f}) {
            const Vec3 direction = headingDirection(heading + turn);
            if (physics::raycast(position() + axisUp * 0.6f, direction,
                                 {.maxDistance = freeRun, .excludedRoot = &body().object()})) {
                continue;
            }
            heading += turn;
            break;
        }
        stepAlong(heading, Gait::run);
    }
    halt();
}

// Aims at one alerted foe at most and then returns true, even if no shot came of it, so that the
// caller checks its own goal again before the next. Foes that have not noticed the pilot are left
// alone.
bool Pilot::fightBack(const Manner& manner) {
    if (manner.foes.empty()) return false;
    // The range and other options of the manner belong to the main target; only the spot to aim at
    // carries over.
    const Manner inPassing{.spot = manner.spot};
    for (const Ref<Object>& foe : senses::standing(manner.foes, position())) {
        if (!senses::isAlerted(*foe) || !shotAt(*foe, inPassing)) continue;
        aimAndFire(*foe, inPassing);
        return true;
    }
    return false;
}

void Pilot::clear(std::string_view text, const Manner& manner) {
    // Each new target gets the whole allowance of frames, so a crowd does not use up what was
    // meant for one.
    const int patience = framesLeft;
    Manner watchful = manner;
    if (watchful.foes.empty()) watchful.foes = text;
    // The list is made afresh each time, since fightBack may have felled others during the last
    // shoot.
    for (auto left = senses::standing(text, position()); !left.empty(); left = senses::standing(text, position())) {
        framesLeft = patience;
        shoot(*left.front(), watchful);
    }
}

void Pilot::defend(float seconds, std::string_view text, Manner manner) {
    // Guard duty takes this long by design, so its frames are added to the allowance.
    framesLeft += Driver::framesIn(seconds);
    for (const float end = time::unscaledNow() + seconds; time::unscaledNow() < end;) {
        doing = "standing guard";
        const auto foes = senses::standing(text, position());
        const auto inRange =
            std::ranges::find_if(foes, [&](const Ref<Object>& foe) { return shotAt(*foe, manner).has_value(); });
        if (inRange != foes.end()) aimAndFire(**inRange, manner);
        // Needed also when nobody is in range: without a tick the clock would not reach `end`.
        tick();
    }
}

void Pilot::strike(Object& target, const Manner& manner) {
    const Ref<Object> quarry = target;
    const bool isOnce = manner.isOnce || !senses::canBeDealtWith(target);
    while (!senses::isDealtWith(*quarry)) {
        doing = "closing in on " + target.path();
        closeIn(target, manner);
        if (senses::isDealtWith(target)) break;
        blow(manner.isCharged);
        // One blow is enough here, whether or not it landed.
        if (isOnce) break;
    }
}

// Returns true if it has used up a frame in avoiding the guard, and false if closeIn may go on
// with its approach.
bool Pilot::keepOutOfSight(Object& target) {
    constexpr float watchedAngle = 100;
    constexpr float margin = 2;
    const auto guard = target.get<AgentNavMeshScript>();
    if (!guard || !guard->agent || guard->noLooking || senses::isAlerted(target)) return false;
    const Vec3 away = flattened(position() - target.position());
    const float side = deltaAngle(headingOf(target.forward()), headingOf(away));
    // Metres beyond his sight. If he sees 10 m, he is ignored from more than 13 m away; nearer
    // than 12 m the pilot gives way, and between the two he circles a sentry or waits for a
    // patrol.
    const float slack = length(away) - guard->visibilityDistance;
    const bool isSafe = std::abs(side) > watchedAngle && (slack < 0 || canCatchUp(*guard, length(away)));
    if (isSafe || slack > 1.5f * margin) return false;
    const auto seen =
        physics::linecast(target.position() + axisUp * eyeHeight, position() + axisUp, {.excludedRoot = &target});
    // Something other than the pilot stops the line from the guard's eyes, so he is covered
    // already.
    if (seen && !seen->object().isWithin(body().object())) return false;

    // A patrol will turn its back by itself; a sentry has to be gone round.
    if (guard->isOnOnePosition) {
        // The sign of `side` keeps the pilot on the side where he is, so that he does not cross in
        // front of the guard. When too near, he gains distance as he circles.
        stepAlong(headingOf(away) + std::copysign(slack < margin ? 50.0f : 95.0f, side), Gait::run);
    } else if (slack < margin) {
        stepAlong(headingOf(away), Gait::walk);
    } else {
        halt();
        tick();
    }
    return true;
}

void Pilot::closeIn(Object& target, const Manner& manner) {
    // An explicit `run` gives up hiding from the start.
    const float lurksUntil = time::now() + (manner.gait == Gait::run ? 0 : longestLurkSeconds);
    while (!senses::isDealtWith(target)) {
        if (time::now() < lurksUntil && keepOutOfSight(target)) continue;
        const Vec3 toTarget = flattened(target.position() - position());
        const bool isUnaware = isCharacter(target) && !senses::isAlerted(target);
        const bool isStalking = isUnaware && length(toTarget) < stalkingDistance;
        const float sideAngle = angleBetween(target.forward(), -toTarget);
        const Gait gait = manner.gait.value_or(isStalking ? Gait::walk : Gait::run);

        const Vec3 chest = position() + axisUp * (isCharacter(target) ? 1.0f : 0.6f);
        const auto touch =
            physics::raycast(chest, toTarget, {.maxDistance = propReach, .excludedRoot = &body().object()});
        const bool isFacing = angleBetween(body().object().forward(), toTarget) < 15;
        const bool isInReach =
            (touch && touch->object().isWithin(target)) || (isCharacter(target) && length(toTarget) < meleeReach);
        // An unaware guard must also have his back turned; one who is alerted is struck from any
        // side.
        if (isInReach && isFacing && (!isUnaware || sideAngle >= behindAngle)) break;

        if (isStalking && sideAngle < 90 && length(senses::velocityOf(target)) > 0) {
            halt();  // He is coming this way: let him turn.
            tick();
        } else if (isStalking && sideAngle < behindAngle + 10 && length(toTarget) < 2.5f) {
            // Makes for a point 1.5 m behind his back, not for the guard himself.
            stepAlong(headingOf(toTarget - target.forward() * 1.5f), gait);
        } else if (length(toTarget) < 1.5f || !stepTowards(target.position(), gait)) {
            // At the last steps, or without a path, the pilot goes straight at the target.
            stepAlong(headingOf(toTarget), gait);
        }
    }
    halt();
}

void Pilot::blow(bool isCharged) {
    constexpr float fullChargeSeconds = 1.4f;
    hands.press(RpgCharacterControlScript::ZONE_MELEE);
    // A plain blow is a press of one frame; a charged one is held. The wait after the release lets
    // the blow play out before strike looks at its result.
    wait(isCharged ? fullChargeSeconds : time::frameSeconds);
    hands.release();
    wait(isCharged ? 1.6f : 0.7f);
}

}  // namespace zel::playtest
