/*
 * Flies a saucer after an object and lifts that object through a beam. The saucer eases towards a
 * follow position and a beam scale, both set at the end of the previous frame. The beam's trigger
 * acts only on the object the saucer follows: entry suspends its own movement, staying inside
 * raises it, and leaving gives control back with a blow. Hiding the object at the top also makes
 * the saucer withdraw its beam.
 */
#include "ai/vehicles/ufo.h"

#include "ai/common/senses.h"
#include "player/life/hit_messages.h"
#include "world/brain.h"
#include "world/sounds.h"

namespace zel {
namespace {

constexpr float groundYpos = 50;    ///< The world height at which it hovers.
constexpr float glideRate = 0.25f;  ///< Shares of the gap a second.
constexpr float liftRate = 0.2f;
constexpr float overheadDistance = 2;
constexpr float retractDistance = 25;
constexpr float hideDistance = 5;
constexpr float dropDamage = 10;
const Vec3 extendedBeam{0.4f, 2, 0.4f};

}  // namespace

void UFOmodule::describe(Type<UFOmodule>& type) {
    type.field("mainBeam", &UFOmodule::mainBeam).required();
    type.field("followObject", &UFOmodule::followObject);
    type.field("shipMainSound", &UFOmodule::shipMainSound);
    type.field("beamSound", &UFOmodule::beamSound);
    type.state("isBeamPlaying", &UFOmodule::isBeamPlaying);
    type.message("PlayBeamSound", &UFOmodule::PlayBeamSound);
    type.message("EventAnimLightSound", &UFOmodule::EventAnimLightSound);
}

void UFOmodule::onLateFrame() {
    mainBeam->setLocalScale(lerp(mainBeam->localScale(), beamScale, time::delta()));
    // Covers a quarter of the remaining gap per second, so it slows as it arrives. With nothing to
    // follow it still glides to the last position.
    object().setPosition(lerp(position(), followPosition, time::delta() * glideRate));
    if (followObject && followObject->isActive()) {
        follow(*followObject);
    } else {
        beamScale = beamScaleDefault;
    }
}

void UFOmodule::follow(const Object& followed) {
    followPosition = followed.position();
    // A patrol point is flown to at its own height, and the beam is left as it is.
    if (followed.tag() == tags::patrolPoint) return;
    followPosition.y = groundYpos;
    // Height is ignored here, as the saucer hovers far above. Until it is overhead, the beam keeps
    // its last setting.
    if (length(flattened(followPosition - position())) > overheadDistance) return;

    // From a hover at 50, an object at height 0 is 50 away and draws the beam out; one raised to
    // 30 is only 20 away, and the beam retracts.
    const bool isFarBelow = object().distanceTo(followed) > retractDistance;
    // The flag still holds the last frame's answer, so the sound plays once each time the beam
    // comes out.
    if (isFarBelow && !isBeamPlaying) PlayBeamSound();
    isBeamPlaying = isFarBelow;
    beamScale = isFarBelow ? extendedBeam : beamScaleDefault;
}

void UFOmodule::PlayBeamSound() {
    sounds::playOneShot(object(), beamSound);
}

void UFOmodule::EventAnimLightSound() {
    sounds::playOneShot(object(), shipMainSound);
}

void UFObeamScript::describe(Type<UFObeamScript>& type) {
    type.field("ufoMain", &UFObeamScript::ufoMain).required();
}

void UFObeamScript::onTriggerEnter(const Collider& other) {
    if (!isFollowed(other) || !other.get<NavAgent>()) return;
    // The body stops driving itself so that its own movement does not work against the lift.
    setSelfDriven(other.object(), false);
    if (const auto life = other.get<LifeScript>()) life->DisableGroundShadow();
}

void UFObeamScript::onTriggerStay(const Collider& other) {
    if (!isFollowed(other)) return;
    Object& body = other.object();
    // Raises it by a share of the gap: at 50 away, a 0.02 second step moves it 0.2.
    body.setPosition(lerp(body.position(), position(), time::delta() * liftRate));
    // Once inactive, the object no longer counts as followed in onLateFrame.
    if (body.distanceTo(object()) <= hideDistance) body.setActive(false);
}

void UFObeamScript::onTriggerExit(const Collider& other) {
    if (!isFollowed(other) || !other.get<NavAgent>()) return;
    Object& body = other.object();
    // A body that died in the beam is not set moving again.
    if (!senses::isDead(body)) setSelfDriven(body, true);
    if (const auto life = body.get<LifeScript>()) {
        life->EnableGroundShadow();
        // The drop counts as a cannon hit of 10, sent only to something with a life.
        body.send(hits::cannon, dropDamage);
    }
}

}  // namespace zel
