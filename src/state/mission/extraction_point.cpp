/*
 * Opens and closes the zone that ends a mission, and notes the player's entry in the shared tally,
 * where MissionMonitor looks for it in its frames.
 */
#include "state/mission/extraction_point.h"

#include "platform/render.h"

namespace zel {

void ExtractionPointScript::describe(Type<ExtractionPointScript>& type) {
    type.field("xMark", &ExtractionPointScript::xMark).required();
    type.field("openAtLoad", &ExtractionPointScript::openAtLoad);
    type.shared("isExtracted", isExtracted);
    type.createOrder(1);  // After its volume and its effect.
}

void ExtractionPointScript::onCreate() {
    enableExtraction(openAtLoad);
}

// The collider is switched together with the visible marks, so a zone that shows as closed cannot
// be triggered.
void ExtractionPointScript::enableExtraction(bool set) {
    get<Collider>()->setEnabled(set);
    get<Particles>()->setEmitting(set);
    xMark->setActive(set);
}

void ExtractionPointScript::onTriggerEnter(const Collider& other) {
    if (other.name() == "MainPlayer") isExtracted = true;
}

}  // namespace zel
