#pragma once

#include "ai/creatures/creature_traits.h"
#include "platform/physics.h"

namespace zel {

/// A plain life for a zombie that has no agent: it plays its own clips, and nobody counts its death.
class ZombieLifeScript final : public Component {
public:
    static void describe(Type<ZombieLifeScript>& type);

    float life = 100;
    float armor = 10;  ///< Added twice to the life. It stops nothing.
    Ref<Collider> headCollider;
    Ref<Object> bloodPuddlePrefab;

    bool isDead = false;

private:
    void onStart() override { life += 2 * armor; }
    void onFrame() override;

    void BulletHit(float damage);
    void BulletHitStrong(float damage);
    void MeleeHit(float damage);
    void MeleeHitStrong(float damage);
    void EMPHit(float damage);
    void takeHit(float damage, const Cue& reaction);
    void PlayDead(float speed);

    int destroyCount = 160;      ///< Frames until the corpse is removed.
    float moveDownPosition = 0;  ///< Metres that it sinks in a frame.
};

}  // namespace zel
