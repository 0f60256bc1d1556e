/*
 * Each frame puts a copy of a model at the spawn point of any open door whose slot is empty, for
 * two sets of six doors that share one release step. A thirteenth door opens a little after the
 * doors of the second set are all open. The win is tested before the releases, so it sees the
 * clones as earlier frames left them.
 */
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "world/doors/room_door_script.h"
#include "world/doors/teleport_script.h"

namespace zel {
namespace {

/// Each door lets out a clone. Those of the first kind come back for ever; those of the second stay beaten, and all six
/// of them must be before the portal leads anywhere.
class C4_Mission_19_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_19_Rules>& type) {
        SceneLinks(type)
            .add("doors", &C4_Mission_19_Rules::doors)
            .add("spawnPoints", &C4_Mission_19_Rules::spawnPoints)
            .add("spawnPointsG", &C4_Mission_19_Rules::spawnPointsG)
            .add("mainPlayerClone", &C4_Mission_19_Rules::mainPlayerClone)
            .add("mainPlayerCloneG", &C4_Mission_19_Rules::mainPlayerCloneG)
            .add("portalExit", &C4_Mission_19_Rules::portalExit);
    }

private:
    static constexpr int clonesOfAKind = 6;
    using DoorNumbers = std::array<int, clonesOfAKind>;
    using Clones = Objects<clonesOfAKind>;

    // The position in a list is the slot, which also picks the spawn point and the name: slot 2 of
    // the first kind is door 8 with spawnPoints[2]. The two lists share no number and cover 0 to
    // 11, which leaves 12 for the portal door.
    static constexpr DoorNumbers firstKindDoors{6, 1, 8, 3, 4, 11};
    static constexpr DoorNumbers secondKindDoors{0, 7, 2, 9, 10, 5};
    static constexpr int portalDoor = 12;
    static constexpr float portalDoorDelay = 2;

    /// With no clone that stays beaten, a replay cannot be won. The reward is not to be had twice.
    void prepareReplay() override {
        // Runs before the first judge(), so no clone exists yet and both kinds are copied from the
        // same original.
        mainPlayerCloneG = mainPlayerClone;
        descriptionStringMain =
            "Mission 19 - The Battle Within\n\n"
            "     Greed will only get you killed. This mission cannot be repeated.\n\n\n\n";
    }

    void judge() override {
        if (std::ranges::all_of(cloneObjectsG, isWaiting) && portalExit->isTeleportingMainPlayer) return declareWin();
        if (std::ranges::all_of(secondKindDoors, [&](int door) { return doors[door]->isOpen; })) {
            // Counts only the frames in which all six doors stand open. A door that closes pauses
            // the count and does not reset it.
            timer_portalDoor += time::delta();
            if (!doors[portalDoor]->isOpen && timer_portalDoor >= portalDoorDelay) doors[portalDoor]->OpenDoor();
        }
        release(cloneObjects, firstKindDoors, spawnPoints, *mainPlayerClone, "MainPlayerClone");
        release(cloneObjectsG, secondKindDoors, spawnPointsG, *mainPlayerCloneG, "MainPlayerCloneG");
    }

    void release(Clones& clones, const DoorNumbers& theirDoors, const Clones& points, const Object& original,
                 std::string_view name) {
        for (int slot = 0; slot < clonesOfAKind; ++slot) {
            // A slot holds one clone at a time. When its reference has become empty and the door
            // is still open, the next frame fills it again.
            if (clones[slot] || !doors[theirDoors[slot]]->isOpen) continue;
            clones[slot] = scene::copy(original, points[slot]->position(), points[slot]->rotation());
            // Slot 3 of the first kind becomes "MainPlayerClone3".
            clones[slot]->setName(fmt::format("{}{}", name, slot));
            clones[slot]->setActive(true);
        }
    }

    std::array<Ref<RoomDoorScript>, portalDoor + 1> doors;
    Objects<clonesOfAKind> spawnPoints, spawnPointsG;
    Ref<Object> mainPlayerClone, mainPlayerCloneG;
    Ref<TeleportScript> portalExit;
    Clones cloneObjects, cloneObjectsG;
    float timer_portalDoor = 0;
};

}  // namespace

void addChapter4CloneRule(Registry& types) {
    types.add<C4_Mission_19_Rules>("C4_Mission_19_Rules");
}

}  // namespace zel
