#pragma once

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/render.h"

namespace zel {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A point of a rectangle.
enum class Pivot { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

constexpr std::array<std::string_view, 9> enumNames(Pivot) {
    return {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
}

/// From the centre, y up: -1, 0 or 1 on each axis.
inline Vec2 directionOf(Pivot pivot) {
    return {static_cast<int>(pivot) % 3 - 1, 1 - static_cast<int>(pivot) / 3};
}

/// The name of an SVG file in `content/icons/`. Content is checked; code assigns any string.
struct IconName : std::string {
    using std::string::operator=;

    static IconName fromContent(const Data& name);
    std::string toText() const { return *this; }
};

class FlatPainter;

/// Whatever is drawn in its object's XY plane, in the HUD or in the world. Of two at one depth the later is on top.
class Flat : public Renderer {
public:
    static void describe(Type<Flat>& type);

    Color tint;                   ///< Multiplies with `color`, and is left alone by fades.
    Pivot pivot = Pivot::center;  ///< The point of it that lies at the object's origin.
    bool billboard = false;       ///< Faces the camera.
    bool onTop = false;           ///< In the world: shows through whatever is in front.
    bool additive = false;        ///< Glows.
    float opacity = 1;            ///< The touch controller's; game code uses `color`.

    /// In the object's units.
    virtual Rect bounds() const = 0;
    virtual void paint(FlatPainter& painter) const = 0;
    Extent extent() const override;

protected:
    Rect placed(Vec2 size) const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// An icon, stretched to `size`.
class Sprite final : public Flat {
public:
    static void describe(Type<Sprite>& type);

    IconName icon;  ///< Empty draws nothing.
    Vec2 size{1, 1};
    float fill = 1;  ///< The part that shows, from the left.

    Rect bounds() const override { return placed(size); }
    void paint(FlatPainter& painter) const override;
};

/// A rounded rectangle; with a radius of half its size, a disc.
class Panel final : public Flat {
public:
    static void describe(Type<Panel>& type);

    Vec2 size{1, 1};
    float cornerRadius = 0.08f;
    float border = 0;  ///< Its width, inwards.
    Color borderColor;
    Color gradient;      ///< Multiplies the colour at the bottom edge.
    float softness = 0;  ///< Blurs the edge over this width, for shadows and glows.
    float fill = 1;      ///< The part that shows, from the left.
    bool fullScreen = false;

    Rect bounds() const override;
    void paint(FlatPainter& painter) const override;
};

/// How many letters a text of UTF-8 holds, as `Text` draws them.
std::size_t letterCount(std::string_view text);

/// Lines of UTF-8, aligned to the side of their pivot.
class Text final : public Flat {
public:
    static void describe(Type<Text>& type);

    std::string text;
    float size = 0.2f;    ///< The font's em, in the object's units; capitals are two thirds of it.
    float wrapWidth = 0;  ///< 0 never wraps.
    Vec2 fit{0};          ///< Shrinks to stay within this width and height; 0 is no limit.
    float lineSpacing = 1.2f;
    bool bold = false;
    float outline = 0;  ///< As a part of `size`, up to 0.12.
    Vec2 shadow{0};     ///< Its offset, as a part of `size`.
    Color outlineColor{0, 0, 0, 0.8f};

    Rect bounds() const override;
    void paint(FlatPainter& painter) const override;
};

/// Keeps its object at an edge or corner of the HUD camera's view. Its z is left alone.
class Anchor final : public Component {
public:
    static void describe(Type<Anchor>& type);

    Pivot to = Pivot::center;
    Vec2 offset{0};

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void place();

    glm::ivec2 placedFor{0};
};

/// Makes the `BoxCollider` on its object a hit area. It raises down, release (also off the button), then click.
/// With no handler, no sounds and a `pressedScale` of 1 it just blocks what is behind it.
class Button final : public Component {
public:
    static void describe(Type<Button>& type);

    Key key;                     ///< A further finger, while the button is clickable.
    float pressedScale = 0.93f;  ///< Only drawn: the object's own scale is left to the game.
    Sound downSound;
    Sound upSound;
    Sound clickSound;

    Signal<> down;
    Signal<> released;
    Signal<> clicked;

    /// On screen, switched on, and not covered by a nearer hit area.
    bool isClickable() const;
    /// By a finger or its key.
    bool isPressed() const { return pressed; }
    void playClickSound() const;
    void playUpSound() const;
    /// What it is drawn at just now, between `pressedScale` and 1.
    float shownScale() const { return lerp(1.0f, pressedScale, pressDepth); }

private:
    friend class Pointers;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void press();
    void release(bool click);

    bool pressed = false;
    float pressDepth = 0;
};

/// The base of every component that acts on the `Button` of its own object. The message "Clicked" presses it too.
class ButtonHandler : public Component {
public:
    static void describe(Type<ButtonHandler>& type);

    virtual void Clicked() = 0;

protected:
    virtual void ButtonDown() {}
    virtual void ButtonReleased() {}

    void onEnable() override;
    void onDisable() override;

private:
    void answerClickedMessage();
};

/// A window on its `content` child, which slides up (or left) as the value grows. It clips what is drawn and hit there.
class ScrollArea final : public Component {
public:
    static void describe(Type<ScrollArea>& type);

    Ref<Object> content;
    Vec2 size{4, 3};
    Vec2 center{0};  ///< Of the window, in the object's units.
    bool horizontal = false;
    float contentLength = 0;
    Ref<Object> thumb;  ///< Slides from where it starts, by `thumbTravel`.
    float thumbTravel = 0;

    /// 0..1.
    float value() const { return scrolled; }
    void setValue(float value);
    /// Keeps the value.
    void setContentLength(float length);
    Rect window() const { return {center - size / 2.0f, center + size / 2.0f}; }

private:
    friend class Pointers;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    float travel() const;
    /// Distances are in the object's units, towards the end of the content.
    void slide(float distance);
    void drag(float distance);
    /// The pixel's distance along the axis of scrolling, on the same scale.
    float along(Vec2 pixel) const;
    void place();

    float scrolled = 0;
    float coasting = 0;  ///< Units a frame.
    bool held = false;
    std::optional<Vec3> contentHome;
    Vec3 thumbHome{0};
};

namespace ui {

/// The topmost live camera that draws the object's layer; empty if none does.
Ref<Camera> cameraOf(const Object& object);
/// The pixel, from the bottom left, at the middle of the object's hit box or else at its origin. Empty if off screen.
std::optional<Vec2> pixelOf(const Object& object);
/// The object whose button, scroll area or touch widget a finger at that pixel (from the bottom left) would reach.
Ref<Object> objectAt(Vec2 pixel);
/// The object whose button, scroll area or touch widget the finger holds now; empty if none does.
Ref<Object> heldBy(std::int64_t finger);
/// A key or pad press meant to click a button found none that it could click: says which and why, for whoever checks
/// the controls.
void noteUnansweredClick(std::string why);
/// How many of those there have been in this run, and the last.
std::size_t unansweredClickCount();
std::string lastUnansweredClick();

}  // namespace ui
}  // namespace zel
