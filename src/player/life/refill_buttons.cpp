/*
 * Handles the buttons that sell a refill of life or battery, and the one that slides their panel.
 * A purchase picks its store by the button's name, checks funds and need, and only then debits,
 * fills the store and tells the HUD to refresh.
 */
#include "player/life/refill_buttons.h"

#include "platform/tween.h"
#include "player/life/hit_messages.h"
#include "player/life/saved_store.h"
#include "state/game_data.h"

namespace zel {

void RecoverHealthBattScript::describe(Type<RecoverHealthBattScript>& type) {
    type.inherit<ButtonHandler>();
    type.field("successSound", &RecoverHealthBattScript::successSound);
    type.field("errorSound", &RecoverHealthBattScript::errorSound);
}

void RecoverHealthBattScript::Clicked() {
    const bool heals = name() == "healButton";
    if (!heals && name() != "chargeButton") return;
    const SavedStore& store = heals ? savedLife : savedBattery;
    // Both refusals come before the debit, so a full store costs nothing.
    if (GameDataScript::getRemainingZadeDirudo() < price || store.isFull()) return play(errorSound);

    GameDataScript::debitZadeDirudo(price);
    store.setRemaining(store.maximum());
    // Also ends any snoring, since BodyVoice takes this reaction as waking up.
    if (heals && GameDataScript::mainPlayer) GameDataScript::mainPlayer->broadcast(reactions::standAngry, 1);
    play(successSound);
    if (const Ref<Object> hud = scene::find("/Main Camera/HUDCamera")) {
        hud->broadcast("InitLifeData");
        hud->broadcast("updateZadeDirudoDisplay");
    }
}

void RecoverHealthBattScript::play(Sound sound) const {
    if (const auto source = get<AudioSource>(); source && GameDataScript::isSoundOn) source->playOneShot(sound);
}

void LifeBattDialogScript::Clicked() {
    constexpr float openX = 3;
    constexpr float turningX = 4;
    constexpr float closedX = 9;
    const Ref<Object> panel = scene::find("/Main Camera/HUDCamera/LifeBattDialog");
    if (!panel || panel->localPosition().x == turningX) return;
    // The side of 4 decides, even in mid-slide: a panel at 9 or 6 heads for 3, and one at 3 heads
    // for 9.
    const bool isClosed = panel->localPosition().x > turningX;
    // Ignoring the time scale lets the panel move while the game is paused.
    tween::moveTo(*panel, {.x = isClosed ? openX : closedX}, {.isLocal = true, .ignoreTimeScale = true});
}

}  // namespace zel
