#pragma once

#include "menus/screens/menu_effects.h"

namespace zel {

/// The chapters scene's entrance and exit, on its HUD camera.
class ChaptersSceneEffects final : public MenuEffects {
public:
    static void describe(Type<ChaptersSceneEffects>& type);

    Ref<Object> chaptersPanel;
    Ref<Object> scrollListPanel;
    Ref<Object> nextButton;
    Ref<Object> backButton;
    Ref<Object> achivementsButton;
    Ref<Object> leaderboardsButton;

    void ActionPressEffect();

private:
    void onStart() override;
};

class ChaptersNextButton final : public ButtonHandler {
public:
    static void describe(Type<ChaptersNextButton>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

/// "ChapterPanel0" to "ChapterPanel4". The first also steers the list for the key cursor.
class ChapterSelectButton final : public ButtonHandler {
public:
    static void describe(Type<ChapterSelectButton>& type);

    static inline float scrollValueLerp = 0;  ///< Where the key cursor wants the list.

    Ref<Renderer> bgRenderer;

    void Clicked() override;
    void ScrollContainer();
    void setLock(bool slock) { isLocked = slock; }

private:
    void onStart() override;
    void onFrame() override;

    int chapter = 0;
    bool isLocked = false;
    Ref<ScrollArea> scrollArea;
};

}  // namespace zel
