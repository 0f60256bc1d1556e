#pragma once

#include "platform/navigation.h"
#include "playtest/driver.h"
#include "playtest/pilot/hands.h"
#include "playtest/pilot/senses.h"

namespace zel {
class Explosive;
}

namespace zel::playtest {

enum class Gait { walk, run, crouch };

/// How a script wants something done.
struct Manner {
    std::optional<Gait> gait;
    std::optional<float> within;  ///< Metres: near enough to have arrived, or to shoot.
    senses::Spot spot = senses::Spot::any;
    bool isOnce = false;     ///< One hit, whatever it does.
    bool isStill = false;    ///< Wait for the target instead of going after it.
    bool isCharged = false;  ///< Wind each blow up fully.
    float keptDistance = 0;  ///< Between shots, run from a target that comes nearer than this.
    std::string foes;        ///< On the way, shoot those with this in their name who attack.
};

/// Plays one script line as a player would. It may look at anything, but acts only through the touch controls.
/// Every goal also ends once the mission is won, and throws `LineFailed` on the player's death or when time is up.
class Pilot {
public:
    explicit Pilot(Driver& gameDriver);

    // pilot_moving.cpp
    void go(Object& place, const Manner& manner);
    void go(Vec2 ground, const Manner& manner);
    void go(Vec3 point, const Manner& manner);
    void face(const Object& target);
    void push(Object& load, const Object& place, const Manner& manner);

    // pilot_fighting.cpp
    void shoot(Object& target, const Manner& manner);
    void strike(Object& target, const Manner& manner);
    /// Shoots, nearest first, everyone whose name contains `text`.
    void clear(std::string_view text, const Manner& manner);
    /// Stands, and shoots those who come into range.
    void defend(float seconds, std::string_view text, Manner manner);

    // pilot_gear.cpp
    /// `kind` 0 is the gun's standard rounds.
    void draw(int gun, int kind);
    /// Switches a powered armour or a special gear, known by its button.
    void use(const std::string& button, bool on);
    void enter(Object& suit, const Manner& manner);
    void eject();
    void bomb();
    /// Reads the display of each live bomb not read yet, standing by it, then defuses the one that has the least
    /// time left by what was shown.
    void defuse(const Manner& manner);

    // pilot_choosing.cpp
    /// Watches until a part of something with `text` in its name is seen to move, and gives whoever came up to it last.
    Ref<Object> opener(std::string_view text);
    /// Darts in the head each standing figure drawn as `model`, nearest first, and gives the first who keeps his feet.
    Ref<Object> shrugger(std::string_view model, const Manner& manner);

private:
    /// Thrown through whatever the pilot was doing.
    struct MissionWon {};
    friend void flyPilot(Driver& driver, const std::function<void(Pilot&)>& goal);

    static constexpr float eyeHeight = 1.5f;

    RpgCharachterScript& body() const;
    Vec3 position() const { return body().position(); }
    float groundDistanceTo(Vec3 point) const { return length(flattened(point - position())); }
    void tick();
    void wait(float seconds);
    void tap(std::string_view button);
    void setCrouched(bool crouched);

    void travel(const std::function<Vec3()>& goal, const std::function<bool()>& hasArrived, const Manner& manner);
    /// One frame along the way. False, and no frame, at the end of the way.
    bool stepTowards(Vec3 goal, Gait gait);
    void stepAlong(float heading, Gait gait);
    void halt();
    void turnViewTo(Vec3 point);

    std::optional<Vec3> shotAt(Object& target, const Manner& manner) const;
    /// False if the chance went before the shot.
    bool aimAndFire(Object& target, const Manner& manner);
    /// From `feet`, with the camera over the shoulder and no wall in front of the face.
    bool hasRoomToShoot(Vec3 feet, Object& target, const Manner& manner) const;
    /// A few steps to where a wall or a corner no longer spoils the aim.
    void stepClear(Object& target, const Manner& manner);
    void makeRoom(Object& target);
    void giveGround(const Object& target, float metres);
    bool fightBack(const Manner& manner);
    /// One frame of waiting or circling beyond the sight of a guard who looks this way; false if there is no need.
    bool keepOutOfSight(Object& target);
    void closeIn(Object& target, const Manner& manner);
    void blow(bool isCharged);
    void aimByHand();
    void pick(std::string_view slideButton, std::string_view item);
    /// Stands by the bomb until its display comes up, and gives the seconds it shows.
    float readDisplay(Explosive& bomb, const Manner& manner);
    void comeTo(Vec3 point, const Manner& manner);

    Driver& driver;
    Ref<RpgCharacterControlScript> controls;
    Hands hands;
    int framesLeft;
    std::string doing;  ///< For the message when time is up.

    navigation::Path way;
    int framesOnWay = 0;
    Vec3 lastProgress{0};
    int framesWithoutProgress = 0;
};

void flyPilot(Driver& driver, const std::function<void(Pilot&)>& goal);

}  // namespace zel::playtest
