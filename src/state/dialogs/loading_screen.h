#pragma once

#include "platform/ui.h"

namespace zel {

/// The overlay that shows while a scene loads. Its picture is the `Sprite` on its own object.
class LoadingScreen final : public Component {
public:
    static void describe(Type<LoadingScreen>& type);

    Ref<Object> loadingText;
    Ref<Object> backdrop;  ///< Covers the screen behind the picture.
    IconName truckLoadingImage;
    IconName planeLoadingImage;

    void Load(std::string_view sceneName);
    void LoadSelectedMission();
    /// With the text only.
    void LoadNoScreen(std::string_view sceneName);

private:
    void onCreate() override;
    void showPictureFor(std::string_view name);
};

}  // namespace zel
