/*
 * Registers the fields of a few small scene components and runs the fog zone. The zone stores no
 * level of its own: each late frame it reads the renderer's density, glides it toward the target
 * and writes it back.
 */
#include "state/scenery/small_components.h"

#include "platform/ui.h"
#include "state/game_data.h"

namespace zel {

void FogControlScript::describe(Type<FogControlScript>& type) {
    type.inherit<PlayerZone>();
    type.field("fogInsideValue", &PlayerZone::insideValue);
    type.field("fogOutsideValue", &PlayerZone::outsideValue);
}

void FogControlScript::onStart() {
    // Starting from the present density leaves the fog unchanged until the player first enters or
    // leaves the zone.
    target = render::fogDensity();
}

void FogControlScript::onLateFrame() {
    render::setFogDensity(glided(render::fogDensity()));
}

void DisableSpriteRenOnWake::onStart() {
    if (GameDataScript::isHardwareKeysEnabled) get<Sprite>()->icon.clear();
}

void HideOnWakeScript::describe(Type<HideOnWakeScript>& type) {
    type.field("importantNote", &HideOnWakeScript::importantNote);
}

void LookAtTestScript::describe(Type<LookAtTestScript>& type) {
    type.field("lookAtObject", &LookAtTestScript::lookAtObject).required();
}

}  // namespace zel
