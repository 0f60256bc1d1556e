#pragma once

#include "ai/bosses/rooted_boss.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace zel {

/// Turns to whatever enters its volume and sprays it. The events of its clip open and close the spray.
class AI_PlantScript final : public RootedBoss {
public:
    static void describe(Type<AI_PlantScript>& type);

    int attackInterval = 20;  ///< Steps between sprays, shared out among the bodies in its volume.
    Ref<Particles> attackEffects;
    Ref<Collider> attackCollider;
    Sound spraySound;

private:
    void onStart() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    void EventPlayAttack();
    void EventStopAttack();

    StepTimer attackPauseCount;
};

}  // namespace zel
