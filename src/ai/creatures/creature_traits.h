#pragma once

#include <cmath>
#include <optional>

#include "player/body/clips.h"

namespace zel {

/// One way of starting a clip that plays once. An empty cue does nothing.
struct Cue {
    std::string_view clip{};
    std::optional<float> speed{};  ///< Without one, the clip keeps the speed that it last had.
    float fade = 0;                ///< Seconds; 0 starts it at once.
    bool restarts = false;         ///< Stops every clip first.
    bool keepsWrapMode = false;
    std::string_view then{};  ///< Queued behind it.
    bool thenLoops = false;

    Cue atSpeed(float given) const;
    void playOn(const ClipPlayer& clips) const;
};

/// What a creature shows for each message of its life.
struct Reactions {
    Cue bullet{}, bulletStrong{}, cannon{}, melee{}, meleeStrong{}, emp{}, dead{}, sleep{};
};

/// A light and a heavy flinch, each faded in and followed by the idle clip.
Reactions usualReactions(std::string_view light, std::string_view heavy, std::string_view idle, std::string_view death);

/// The clips that a creature moves and stands in.
struct Gaits {
    std::string_view idle{};
    std::string_view walk{};
    std::string_view run{};
    float runClipSpeed = 1;
    float runsAbove = 2.5f;      ///< Metres a second.
    std::string_view pastime{};  ///< Shown while it stands quite still,
    int pastimeFromWait = 0;     ///< with no more than so many arrival reports left to wait.
};

/// For a creature that runs at that very speed already.
inline float justUnder(float speed) {
    return std::nextafter(speed, 0.0f);
}

enum class Camouflage {
    spoiled,  ///< Never fooled, and ends it for everybody else within 15 m too.
    ignored,
    heeded,  ///< Fooled until the wearer is very close.
};

/// How one kind of creature differs from the others. The defaults are the crawler's.
struct CreatureTraits {
    float viewAngle = 140;              ///< Either side of straight ahead.
    std::optional<float> sightRange{};  ///< Of the ray; without one, `visibilityDistance`.
    Camouflage camouflage = Camouflage::spoiled;
    bool canBeAlly = true;            ///< Otherwise it hunts the player's side whatever its own tag.
    bool huntsTanksFirst = true;      ///< As an ally.
    bool leavesDeadEnemies = false;   ///< As an ally. Everybody leaves the dead of the player's side.
    bool forgetsTurncoats = false;    ///< Drops a target whose tag changes.
    bool seeksUnseenAttacker = true;  ///< Alerted without a target, it takes the nearest.
    bool feelsBumps = true;
    bool feelsCold = true;
    bool remembersMajorNoise = true;
    bool searchesRoundNoise = true;  ///< Otherwise it goes to the very spot.
    bool marksAlert = true;          ///< With the alert mark and its cry, when the alert delay ends.
    bool marksFirstSight = false;
    bool countsAnyTarget = false;  ///< As its first sighting; otherwise only the player.
    float arrivalReach = 2;
    Gaits gaits{};
    Reactions reactions{};
};

/// Enough to keep a target in sight across any yard or hall.
constexpr float longSight = 40;

/// The demon's, the big cat's, the zombie's and the samurai's: wider and farther eyes, and plainer ears.
CreatureTraits keenEyedTraits();

}  // namespace zel
