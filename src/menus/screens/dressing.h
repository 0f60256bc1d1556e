#pragma once

// Small helpers that the menu scenes are put together with.

#include "platform/scene.h"

namespace zel {

/// Of its children, one for each chapter, shows only the selected chapter's.
class ChapterSwitch final : public Component {
    void onLateFrame() override;
};

/// Writes the selected mission's number and title into the text on its object.
class MissionCaption final : public Component {
    void onStart() override;
};

/// For a dialog that hides by moving away: its shade covers the screen only while the dialog is near the middle.
/// Meanwhile the button that opens the dialog, if it has one, comes forward beside it, so that it can close it again.
class DialogShade final : public Component {
public:
    static void describe(Type<DialogShade>& type);

    Ref<Object> shade;
    Ref<Object> opener;

private:
    void onLateFrame() override;
    void bringOpenerForward();

    std::optional<Vec3> openerPlace;  ///< Its own local place, while it stands forward.
};

/// On the key cursor: adds the scene's other buttons to those that its list begins with.
class CursorTargets final : public Component {
    void onCreate() override;
};

}  // namespace zel
