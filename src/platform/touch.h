#pragma once

#include "platform/input.h"

namespace zel {

struct Finger;

namespace touch {
/// Whatever its pixels, the screen counts as this wide, so that a drag across it does the same everywhere.
constexpr float screenWidthCentimetres = 12.8f;
}  // namespace touch

/// A stick or a zone: an object of the HUD that captures fingers. Its look is whatever is drawn on and below it.
class TouchWidget : public Component {
public:
    static void describe(Type<TouchWidget>& type);

    float radius = 0;  ///< A round area.
    Vec2 size{0};      ///< A rectangle. With neither, the area is the whole screen.

    /// By any finger or key.
    bool isPressed() const { return count > 0; }

protected:
    /// Forgets the fingers that have left, and gives the oldest of the rest.
    const Finger* keepFingers(bool listening);

    std::vector<std::int64_t> fingers;
    int count = 0;  ///< Keys included.

private:
    friend class TouchController;
    friend class TouchSystem;

    void onDisable() override;
    void release();
    bool covers(Vec2 pixel) const;
    virtual bool wantsFinger() const = 0;
    virtual void read(bool listening) = 0;
    virtual bool isShown() const { return isEnabled(); }

    float opacity = 1;
};

class TouchStick final : public TouchWidget {
public:
    static void describe(Type<TouchStick>& type);

    float travel = 0.55f;  ///< From the centre to full tilt, in the object's units.
    Ref<Object> knob;
    Key up, down, left, right;
    Key walk;  ///< Held, the keys give half a tilt.

    /// 0..1.
    float tilt() const { return isPressed() ? lastTilt : 0; }
    /// 0 is up, clockwise, 0..360. It keeps its last value at rest.
    float angle() const { return lastAngle; }
    /// (sin angle, 0, cos angle).
    Vec3 direction() const { return headingDirection(lastAngle); }

private:
    bool wantsFinger() const override { return fingers.empty(); }
    void read(bool listening) override;
    Vec2 keyDeflection() const;

    float lastTilt = 0;
    float lastAngle = 0;
};

/// `setEnabled` shows it and lets it listen, or hides and releases it.
class TouchZone final : public TouchWidget {
public:
    static void describe(Type<TouchZone>& type);

    Key key;                   ///< A further finger. A mouse button drags with the mouse.
    bool takesFingers = true;  ///< False for an indicator that lies over another zone.
    bool isDrawn = true;
    float pressedScale = 0.9f;

    bool isPressedByOne() const { return count == 1; }
    bool isPressedByMany() const { return count > 1; }
    /// Its first finger came down in this frame.
    bool wasPressed() const { return pressedNow; }
    /// Its last finger left in this frame.
    bool wasReleased() const { return releasedNow; }
    /// Of its one finger since the last frame, in centimetres, y downward.
    Vec2 drag() const { return isPressedByOne() ? dragNow : Vec2{0}; }

private:
    bool wantsFinger() const override { return takesFingers; }
    void read(bool listening) override;
    bool isShown() const override { return isEnabled() && isDrawn; }

    bool wasHeld = false;
    bool pressedNow = false;
    bool releasedNow = false;
    Vec2 dragNow{0};
};

/// A set of widgets. The platform reads them at the start of each frame and draws them with the HUD; buttons get a
/// finger first, then the sticks, then the zones from the last to the first. Disabled, it releases all and takes none.
class TouchController final : public Component {
public:
    static void describe(Type<TouchController>& type);

    std::vector<Ref<TouchStick>> sticks;
    std::vector<Ref<TouchZone>> zones;

    /// A fault if there is no such widget.
    TouchStick& stick(int index) const;
    TouchZone& zone(int index) const;

    /// Fade in unscaled time, also while disabled. Hidden widgets take no fingers.
    void show(float seconds);
    void hide(float seconds);

private:
    friend class TouchSystem;

    void onCreate() override;
    void onDisable() override;
    std::vector<Ref<TouchWidget>> widgetsByPriority() const;
    bool isListening() const { return isLive() && shown; }
    void releaseAll();
    void updateLooks();

    bool shown = true;
    float opacity = 1;
    float fadeSeconds = 0;
};

}  // namespace zel
