/*
 * Supplies the timed moves that the menu screens share. Each waits out its delay and then starts
 * tweens; popping in and popping out are one routine run towards opposite scales.
 */
#include "menus/screens/menu_effects.h"

namespace zel {
namespace {

constexpr float zoomedOutScale = 5;
constexpr float fadeInSeconds = 0.18f;
constexpr float zoomOutDelay = 0.03f;

}  // namespace

void MenuEffects::EffectButton(float delay, const Ref<Object>& obj, float zoomTo) {
    after(delay, [obj, zoomTo] {
        obj->setActive(true);
        // Starts from the opposite scale, whatever the object had: zoomTo 1 grows it from 0,
        // zoomTo 0 shrinks it from 1.
        obj->setLocalScale({1 - zoomTo, 1 - zoomTo, 1});
        tween::scaleTo(*obj, {.x = zoomTo, .y = zoomTo}, menu::motion(moveSeconds));
    });
}

void MenuEffects::popIn(float delay, const Ref<Object>& button) {
    button->setActive(false);
    EffectButton(delay, button, 1);
}

void MenuEffects::slide(float delay, const Ref<Object>& panel, Axes to, TweenOptions how) {
    // Captures copies, because the caller's arguments may be gone when the delay ends.
    after(delay, [=] { tween::moveTo(*panel, to, how); });
}

void MenuEffects::ZoomInMainPanel(const Ref<Object>& panel) {
    // A fade of no length hides the panel at once, before the delayed part brings it back.
    tween::fadeTo(*panel, 0, menu::motion(0));
    panel->setLocalScale({zoomedOutScale, zoomedOutScale, 1});
    after(0, [panel] {
        tween::scaleTo(*panel, {.x = 1, .y = 1}, menu::motion(moveSeconds));
        tween::fadeTo(*panel, 1, menu::motion(fadeInSeconds));
    });
}

void MenuEffects::ZoomOutMainPanel(const Ref<Object>& panel) {
    after(zoomOutDelay, [panel] {
        tween::scaleTo(*panel, {.x = zoomedOutScale, .y = zoomedOutScale},
                       menu::motion(moveSeconds, Ease::easeInOutExpo));
        tween::fadeTo(*panel, 0, menu::motion(moveSeconds));
    });
}

}  // namespace zel
