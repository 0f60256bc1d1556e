/*
 * Runs the helicopter from two flags that trigger volumes set. onFrame() reads them: isStartEngine
 * governs the animation and the engine sound, and isTakeOff the flight toward flightPoint.
 * HelicopterVolume checks who has entered and passes the passenger on to receive() in its
 * subclasses, which set one flag each.
 */
#include "world/scripted/helicopter.h"

#include "platform/animation.h"
#include "platform/tween.h"
#include "world/sounds.h"

namespace zel {
namespace {

// From silence to full volume takes 200 frames.
constexpr float volumePerFrame = 0.005f;
constexpr float flightSeconds = 30;
constexpr float tiltDegrees = 10;
constexpr float tiltSeconds = 3;
constexpr float levelEnough = 8;  ///< Degrees of pitch below which it tilts further.

}  // namespace

void HelicopterMain::describe(Type<HelicopterMain>& type) {
    type.field("oMark", &HelicopterMain::oMark);
    type.field("groundMark", &HelicopterMain::groundMark);
    type.field("isStartEngine", &HelicopterMain::isStartEngine);
    type.field("isTakeOff", &HelicopterMain::isTakeOff);
    type.field("goNameToExtract", &HelicopterMain::goNameToExtract);
    type.field("flightPoint", &HelicopterMain::flightPoint).required();
}

void HelicopterMain::onStart() {
    get<Animator>()->setTrigger("Stop");
    get<AudioSource>()->volume = 0;
    // Its goal must not fly along with it.
    if (flightPoint->isWithin(object())) flightPoint->setParent(nullptr);
}

void HelicopterMain::onFrame() {
    runEngine();
    if (isTakeOff) fly();
}

void HelicopterMain::runEngine() {
    get<Animator>()->setTrigger(isStartEngine ? "Flight" : "Stop");
    const auto engine = sounds::audibleSource(object());
    if (!engine) return;
    // This runs on each frame, so play() and stop() are called only when the sound does not yet
    // match the flag.
    if (isStartEngine && !engine->isPlaying()) engine->play();
    if (!isStartEngine && engine->isPlaying()) engine->stop();
    // Stopping drops the volume to 0 at once, so the next start fades in again.
    lerpEngineVolume = isStartEngine ? clamp01(lerpEngineVolume + volumePerFrame) : 0;
    engine->volume = lerpEngineVolume;
}

void HelicopterMain::fly() {
    for (const auto& mark : {oMark, groundMark}) {
        if (mark) mark->setEmitting(false);
    }
    tween::moveTo(object(), Axes::of(flightPoint->position()),
                  {.time = flightSeconds, .ease = Ease::easeInQuad, .isLocal = true});
    // The pitch is taken as a signed angle from 0, so 350 degrees counts as -10 and not as past
    // the limit.
    if (deltaAngle(0, object().eulerAngles().x) < levelEnough) {
        tween::rotateAdd(object(), {.x = tiltDegrees}, {.time = tiltSeconds, .ease = Ease::linear, .isLocal = true});
    }
}

void HelicopterVolume::describe(Type<HelicopterVolume>& type) {
    type.field("mainScript", &HelicopterVolume::mainScript).required();
}

void HelicopterVolume::onTriggerEnter(const Collider& other) {
    if (other.name() == mainScript->goNameToExtract) receive(other.object());
}

void HelicopterFlightStart::receive(Object& passenger) {
    mainScript->isTakeOff = true;
    // Taken out of the scene, as though aboard.
    passenger.setActive(false);
}

}  // namespace zel
