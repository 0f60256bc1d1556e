#pragma once

#include "ai/creatures/watch_dog.h"
#include "world/explosives/explosive.h"

namespace zel {

/// The charge on a dog's back. It goes off next to the dog's target, and no wall shelters from it.
class ProximityBombScript final : public Explosive {
public:
    static void describe(Type<ProximityBombScript>& type);

    Ref<WatchDogAgentScript> dogAgent;
    float explodeDistance = 2;

    Ref<Object> targetPlayer;

private:
    void onStart() override;
    void onStep() override;
    void burst() override;

    void KillEnemiesOnRange() const { hurtCharacters(tags::body); }
    void KillPlayerOnRange() const { hurtCharacters(tags::player); }
    void hurtCharacters(std::string_view tag) const;
    void DestroyObjectsOnRange() const;
};

}  // namespace zel
