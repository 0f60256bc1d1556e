#pragma once

#include "platform/ui.h"

namespace zel {

/// Holds the loader scene until the game's data is on the device, and then loads the title.
class ExpansionFileManager final : public Component {
public:
    static void describe(Type<ExpansionFileManager>& type);

    Ref<Text> statusText;
    Ref<Renderer> backImage;  ///< Shows while a download is pending.
    bool buildForSlideMeStore = false;

    void RunFilesCheck();

private:
    void onCreate() override;
    void onStart() override { RunFilesCheck(); }
    void onFrame() override;
    void onPause(bool isPaused) override;
};

}  // namespace zel
