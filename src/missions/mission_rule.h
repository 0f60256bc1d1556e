#pragma once

#include "missions/mission_table.h"
#include "player/life/life_script.h"
#include "state/mission/mission_monitor.h"
#include "state/sound/mission_music.h"

namespace zel {

/// The base of the hundred rule components, each of which sits beside the referee of its mission. It finds its row of
/// the mission table by the name of its class, hands that to the referee, and then judges the mission in every frame.
class MissionRule : public Component {
public:
    template <class Rule>
    static void describe(Type<Rule>& type) {
        type.message("MsgUnlockNextStage", &MissionRule::MsgUnlockNextStage);
        type.createOrder(10);  // After the pickups, which a replay relabels.
        type.startOrder(-10);  // After the referee's reset, and before the bombs begin to count.
    }

protected:
    /// At creation.
    virtual void prepare() {}
    /// At creation, if the mission has been won before.
    virtual void prepareReplay() {}
    /// Before the first frame, once the referee has been briefed.
    virtual void setUp() {}
    virtual void judge() {}

    static bool isSeen() { return tally.soldierSeenCount > 0; }
    static bool isExtracted() { return tally.isExtracted; }
    /// Seen, with the mission still to be won.
    static bool isHunted() { return isSeen() && !isExtracted(); }
    /// Enemy soldiers asleep or dead.
    static int downCount() { return LifeScript::enemySleepingCount + LifeScript::enemyDeadCount; }
    static int civiliansDown() { return LifeScript::civilianSleepingCount + LifeScript::civilianDeadCount; }
    bool areAllDown() const { return downCount() >= numOfEnemies; }
    /// For the objectives that want this many down and no more: a count that jumps past it wins nothing.
    bool areExactlyAllDown() const { return downCount() == numOfEnemies; }

    static void declareWin() { tally.isExtracted = true; }
    static void forgetSightings() { tally.soldierSeenCount = 0; }
    void openExit() { missionMonitor->enableExtractionPoint(); }
    void closeExit() { missionMonitor->disableExtractionPoint(); }
    void setExitOpen(bool open) { open ? openExit() : closeExit(); }

    void status(std::string_view text) { missionMonitor->missionStatString = text; }
    /// A status that goes again.
    void announce(std::string_view text, float seconds);
    /// Says why the mission is lost and closes the exit. Play goes on until the player restarts or quits.
    void fail(std::string_view text);

    // Of one frame's requests only the last counts; two would restart each other's clip for ever.
    void normalMusic() { requestedMusic = Music::normal; }
    void chaseMusic() { requestedMusic = Music::chase; }
    void intenseMusic() { requestedMusic = Music::intense; }
    void failMusic() { requestedMusic = Music::fail; }

    void chaseIf(bool isChased) {
        if (isChased) chaseMusic();
    }
    /// Chase music, and no way out.
    void lockDownIf(bool isChased);
    /// Normal music, and the soldiers' sightings forgotten.
    void calmDown();
    /// Brings in a soldier who waits, inactive, for a replay.
    void reinforce(Object& extraEnemy);

    int numOfEnemies = 0;
    std::string descriptionStringMain;
    Ref<MissionMonitor> missionMonitor;
    Ref<MusicScript> gameMusic;

private:
    enum class Music { unchanged, normal, chase, intense, fail };

    void onCreate() final;
    void onStart() final;
    void onFrame() final;
    void MsgUnlockNextStage();
    void DisableMissionStat(float delay);
    void switchMusic();

    const MissionInfo* mission = nullptr;
    bool isReplay = false;
    Music requestedMusic = Music::unchanged;
};

/// Describes a rule together with its references into the scene, all of which content must set.
template <class Rule>
class SceneLinks : private Type<Rule> {
public:
    explicit SceneLinks(Type<Rule>& type) : Type<Rule>(type) { MissionRule::describe(type); }

    template <class V, class Owner>
    SceneLinks& add(std::string_view name, V Owner::*member) {
        this->field(name, member).required();
        return *this;
    }

    /// An array that content sets entry by entry: "bomb1", "bomb2", ...
    template <class V, std::size_t Count, class Owner>
    SceneLinks& numbered(std::string_view prefix, std::array<V, Count> Owner::*member, std::string_view suffix = "") {
        for (std::size_t index = 0; index < Count; ++index) {
            const auto locate = [=](Component& self) -> void* { return &(static_cast<Rule&>(self).*member)[index]; };
            this->info.addField(fmt::format("{}{}{}", prefix, index + 1, suffix), value_ops::of<V>, locate, true)
                .required();
        }
        return *this;
    }
};

template <std::size_t Count>
using Objects = std::array<Ref<Object>, Count>;

}  // namespace zel
