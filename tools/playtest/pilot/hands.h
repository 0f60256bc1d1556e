#pragma once

#include "player/controls/rpg_character_control_script.h"

namespace zel::playtest {

/// The pilot's fingers on the touch controls. They stay as they are put, and count from the next frame.
class Hands {
public:
    explicit Hands(RpgCharacterControlScript& controlScript) : controls(controlScript) {}
    Hands(const Hands&) = delete;
    ~Hands() { letGo(); }

    /// `heading` is in the world; the stick is turned by the camera's.
    void steer(float heading, float tilt);
    void stopSteering() { lift(stick); }
    /// Swipes the view some of the way to `heading`, and gives the turn that was still to go.
    float turnView(float heading);
    void stopTurning() { lift(view); }

    void press(int zone);
    void press(const Object& button);
    /// Drags the finger on the fire button some of the way to where the camera has that pitch and heading.
    void dragAim(float pitch, float heading);
    void release() { lift(action); }
    bool isPressing() const { return action.isDown; }
    /// What the pressing finger holds, from the frame after it came down.
    Ref<Object> pressed() const { return action.isDown ? ui::heldBy(action.id) : nullptr; }

    void letGo();

private:
    struct Finger {
        int id;
        bool isDown = false;
        Vec2 place{0};
    };

    static void put(Finger& finger, Vec2 place);
    static void drag(Finger& finger, Vec2 centimetres);
    static void lift(Finger& finger);

    Ref<RpgCharacterControlScript> controls;
    // Below the ids that scripts use.
    Finger stick{-2};
    Finger view{-3};
    Finger action{-4};
};

}  // namespace zel::playtest
