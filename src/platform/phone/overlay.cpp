/*
 * Opens a copy of a prefab, holds it at the camera's pose and reports its buttons through two
 * callbacks. The owner sets closed and acted after open returns, so they are looked up when they
 * are needed and may be empty.
 */
#include "platform/phone/overlay.h"

namespace zel {
namespace {

bool closesOverlay(KeyCode key) {
    constexpr int padA = 0, padB = 1, padStart = 6;
    using enum KeyCode;
    const std::array keys{Escape,
                          Return,
                          Space,
                          Backspace,
                          input::joystickButton(padA),
                          input::joystickButton(padB),
                          input::joystickButton(padStart)};
    return std::ranges::count(keys, key) > 0;
}

}  // namespace

void Overlay::describe(Type<Overlay>& type) {
    type.field("closeButton", &Overlay::closeButton);
    type.field("actionButton", &Overlay::actionButton);
}

Overlay& Overlay::open(std::string_view prefabName) {
    const Object& source = scene::prefab(prefabName);
    Object& copy = scene::copy(source);
    // Keeps the prefab's name, by which showListScreen finds a screen that is already open.
    copy.setName(source.name());
    return *copy.get<Overlay>();
}

void Overlay::onCreate() {
    object().keepAcrossScenes();
    followCamera();
    if (actionButton) {
        actionButton->clicked.subscribe(*this, [this] {
            if (acted) acted();
        });
    }
    // Without a close button no scan starts, and the game keeps its input.
    if (!closeButton) return;
    closeButton->clicked.subscribe(*this, [this] { close(); });
    // During a scan the game's own entries read idle, so the menu behind stays still.
    const ScanSettings scan{.kinds = ScanKind::key | ScanKind::joystickButton,
                            .timeout = std::numeric_limits<float>::infinity()};
    input::startScan(*this, scan, [this](const ScanResult& candidate) {
        if (!closesOverlay(candidate.key)) return false;
        close();
        return true;
    });
}

void Overlay::followCamera() {
    const Ref<Camera> camera = ui::cameraOf(object());
    // With no camera at the moment, the overlay stays where it was.
    if (!camera) return;
    object().setPosition(camera->position());
    object().setRotation(camera->object().rotation());
}

void Overlay::close() {
    object().destroy();
    // The callback is emptied before it is called, so a second close cannot repeat it, and it
    // outlives its own call even if the listener drops the overlay.
    if (closed) std::exchange(closed, {})();
}

}  // namespace zel
