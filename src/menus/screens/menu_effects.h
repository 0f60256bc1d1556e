#pragma once

#include "menus/hud.h"

namespace zel {

/// The moves that the menus' entrances and exits are made of. Each begins after its delay.
class MenuEffects : public Component {
protected:
    static constexpr float moveSeconds = 0.5f;

    /// Hides the button until then.
    void popIn(float delay, const Ref<Object>& button);
    /// The button stays active, at no size.
    void popOut(float delay, const Ref<Object>& button) { EffectButton(delay, button, 0); }
    void slide(float delay, const Ref<Object>& panel, Axes to, TweenOptions how = menu::motion(moveSeconds));
    /// From huge and unseen to its own size.
    void ZoomInMainPanel(const Ref<Object>& panel);
    void ZoomOutMainPanel(const Ref<Object>& panel);

private:
    void EffectButton(float delay, const Ref<Object>& obj, float zoomTo);
};

}  // namespace zel
