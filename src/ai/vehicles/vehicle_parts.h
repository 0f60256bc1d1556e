#pragma once

#include "ai/common/senses.h"
#include "player/life/hit_messages.h"
#include "world/machines/machine_life_script.h"

/// What tanks, trucks and planes all need. A part that is absent is whole, unhurt and working.
namespace zel::vehicles {

using Part = Ref<MachineLifeScript>;

inline bool isDead(const Part& part) {
    return part.isSet() && part->isDead;
}

inline bool isHit(const Part& part) {
    return part.isSet() && part->isAttacked;
}

inline bool isStunned(const Part& part) {
    return part && part->isEMPhit;
}

/// What a life sends to its own object when it is hurt.
inline constexpr std::array hitReactions{reactions::bullet, reactions::bulletStrong, reactions::cannon,
                                         reactions::melee,  reactions::meleeStrong,  reactions::emp,
                                         reactions::dead};
/// Events of shared clips that mean nothing to a vehicle.
inline constexpr std::array<std::string_view, 4> meleeEvents{"MeleeAttack1Anim", "MeleeAttack2Anim", "MeleeAttackSound",
                                                             "OnDeal"};

/// The nearest living object of that side. Camouflage close by is ended on the way.
inline Ref<Object> closestTarget(std::string_view tag, Vec3 from) {
    constexpr float revealingDistance = 15;
    return senses::nearest(tag, from, [from](const Object& candidate) {
        senses::staysHidden(candidate, from, revealingDistance);
        return !senses::isDead(candidate);
    });
}

/// The sight test of trucks, planes and the older tank: a ray of fixed length to a metre above the target's feet.
inline std::optional<float> glanceAt(const Eye& eye, const Object& target, std::string_view tag) {
    constexpr float rayLength = 40;
    return eye.lookFor(tag, target.position() + axisUp, rayLength);
}

/// Hands the vehicle over to physics.
inline void letFall(Object& vehicle, float mass) {
    const Ref<RigidBody> carried = vehicle.get<RigidBody>();
    RigidBody& body = carried ? *carried : vehicle.add<RigidBody>();
    body.setMass(mass);
    body.setKinematic(false);
}

/// The camera passes through a vehicle that drives. A wreck never drives again, so the camera volumes that it
/// carries switch on, and keep the camera out of it as out of scenery.
inline void keepCameraOutOfWreck(Object& vehicle) {
    vehicle.visit([](Object& node) {
        if (node.layer() == layers::cameraVolumes) node.setActive(true);
    });
}

}  // namespace zel::vehicles
