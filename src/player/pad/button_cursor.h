#pragma once

#include "platform/ui.h"

namespace zel {

enum class Direction { any, left, right, down, up };

/// What the menus' cursor and the mission's share: a focus that moves over buttons, and the frame drawn round it.
/// The cursor follows its button without hanging from it, so that hiding the button cannot switch the cursor off.
class ButtonCursor : public Component {
public:
    static void describe(Type<ButtonCursor>& type);

    std::vector<Ref<Object>> buttonList;
    Ref<Object> selectedButton;
    Ref<Object> frame;  ///< Every panel on and below it is fitted round the focused button.

protected:
    static constexpr float narrowSpacing = 0.4f;  ///< How far a button may lie beside the line of a move.
    static constexpr float wideSpacing = 4;       ///< The same, when the narrow search found nothing.

    /// On screen and uncovered, or merely scrolled out of a list that is.
    static bool isClickable(const Ref<Object>& button);

    /// Sends "Clicked" and plays its sound. False if the button is missing or inactive.
    static bool click(const Ref<Object>& button, Receiver receiver = Receiver::required);

    virtual void moveCursor(Direction direction) = 0;
    /// A further condition on the buttons that a move may reach.
    virtual bool mayReach(const Object& /*button*/, Direction /*direction*/) const { return true; }

    /// The focused button if there is no other.
    Ref<Object> nearestButton(Direction direction, float spacing) const;
    /// The narrow search, with the first of the list to fall back on.
    Ref<Object> nextButton(Direction direction) const;
    /// False while the last move still holds the cursor; otherwise it holds it for so many frames.
    bool beginMove(int holdFrames);
    void countDownHold();
    /// Only a stick at full deflection moves the cursor.
    void moveByStick(float rightward, float upward);
    void moveByPadAndArrows();
    /// A little later, leaves a button that the press has covered or hidden.
    void startFocusCheck();
    /// Whether there is a focus for that check to move.
    virtual bool hasFocus() const { return true; }
    void takeDepthOfFocus();
    /// Closes so much of the way to the focused button.
    void follow(float share);
    void showFrame(bool on);

    int buttonHoldCount = 0;

private:
    /// In the screen's axes, however its camera is turned.
    Vec3 offsetTo(const Object& button) const;
};

}  // namespace zel
