#pragma once

#include "ai/creatures/creature_agent.h"
#include "guard_yard.h"
#include "player/life/hit_messages.h"

namespace zel {

struct Blow {
    std::string_view message;
    float damage = 0;
    int step = 0;
};

/// Notes the blows that its object takes, and counts steps.
class BlowRecorder final : public Component {
public:
    static void describe(Type<BlowRecorder>& type) {
        type.message(hits::melee, &BlowRecorder::light);
        type.message(hits::meleeStrong, &BlowRecorder::strong);
        type.message(hits::cannon, &BlowRecorder::crushing);
    }

    std::vector<Blow> blows;

private:
    void onStep() override { ++step; }
    void light(float damage) { blows.push_back({hits::melee, damage, step}); }
    void strong(float damage) { blows.push_back({hits::meleeStrong, damage, step}); }
    void crushing(float damage) { blows.push_back({hits::cannon, damage, step}); }

    int step = 0;
};

/// The guard yard, with a player who outlives any test and keeps a record of what hits him.
class CreatureYard : public GuardYard {
public:
    CreatureYard() : GuardYard([](Registry& types) { types.add<BlowRecorder>("BlowRecorder"); }) {
        player().add<BlowRecorder>();
        playerLife().remainingLife = 100000;
    }

    CreatureAgent& creature(std::string_view definition) { return *spawn(definition).get<CreatureAgent>(); }
    std::vector<Blow>& blows() { return player().get<BlowRecorder>()->blows; }
    NavAgent& playerAgent() { return *player().get<NavAgent>(); }
    static bool plays(const Component& actor, std::string_view clip) { return actor.get<Animated>()->isPlaying(clip); }
};

}  // namespace zel
