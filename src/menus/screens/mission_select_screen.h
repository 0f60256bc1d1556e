#pragma once

#include "menus/screens/menu_effects.h"

namespace zel {

/// The mission-selection scene's entrance and exit, on its HUD camera.
class MisionSelectEffects final : public MenuEffects {
public:
    static void describe(Type<MisionSelectEffects>& type);

    Ref<Object> mainPanel;
    Ref<Object> selectPanel;
    Ref<Object> descriptionPanel;
    Ref<Object> nextButton;
    Ref<Object> backButton;
    Ref<Object> descriptionText;
    Ref<Object> circlePlane;  ///< The backdrop, which rushes past at the exit.

    void ActionPressEffect();
    /// Puts the briefing in its place and unfolds it.
    static void ScaleDescription(Object& text);

private:
    void onStart() override;
};

}  // namespace zel
