#pragma once

#include "platform/render.h"

namespace zel {

/// An icon from `content/icons/`, in the HUD or in the world.
class Sprite final : public Renderer {
public:
    static void describe(Type<Sprite>& type);

    std::string icon;  ///< Empty draws nothing.
    Vec2 size{1, 1};
    Color tint;  ///< Multiplies with `color`, and is left alone by fades.
};

/// A rounded rectangle.
class Panel final : public Renderer {
public:
    static void describe(Type<Panel>& type);

    Vec2 size{1, 1};
    float cornerRadius = 0.08f;
};

class Text final : public Renderer {
public:
    static void describe(Type<Text>& type);

    std::string text;
    float size = 0.2f;    ///< The height of a line's letters, in the object's units.
    float wrapWidth = 0;  ///< 0 never wraps.
};

/// Keeps its object at an edge or corner of the HUD camera's view.
class Anchor final : public Component {
public:
    static void describe(Type<Anchor>& type);
};

/// Makes the `BoxCollider` on its object a hit area. It raises down, release (also off the button), then click.
class Button final : public Component {
public:
    static void describe(Type<Button>& type);

    Signal<> down;
    Signal<> released;
    Signal<> clicked;

    /// On screen, switched on, and not covered by a nearer hit area.
    bool isClickable() const;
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
};

class ScrollArea final : public Component {
public:
    static void describe(Type<ScrollArea>& type);

    /// 0..1.
    float value() const;
    void setValue(float value);
};

}  // namespace zel
