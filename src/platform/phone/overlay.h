#pragma once

#include "platform/ui.h"

namespace zel {

/// Something that the phone itself would show over the game. It stays in front of whichever HUD camera is live, across
/// scenes. One with a close button also takes the keys and the pad for itself, and closes on them.
class Overlay final : public Component {
public:
    static void describe(Type<Overlay>& type);
    static Overlay& open(std::string_view prefabName);

    Ref<Button> closeButton;
    Ref<Button> actionButton;
    std::function<void()> closed;
    std::function<void()> acted;

private:
    void onCreate() override;
    void onLateFrame() override { followCamera(); }
    void followCamera();
    void close();
};

}  // namespace zel
