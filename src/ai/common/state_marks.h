#pragma once

#include "platform/render.h"

namespace zel {

/// The marks over a head that tell the player what a character is doing. Each is a copy that removes itself.
class AI_StateMarksScript final : public Component {
public:
    static void describe(Type<AI_StateMarksScript>& type);

    Ref<Object> allertMarkPrefab;
    Ref<Object> questionMarkPrefab;
    Ref<Object> sleepingMarkPrefab;

    // These two do nothing while their last mark lives, so they can be called in every step.
    void showQuestionMark(const Ref<Object>& head);
    void showAllertMark(const Ref<Object>& head);

    void showSleepingMark(const Ref<Object>& head);
    void stopSleepingMark();

private:
    float markHeight() const;

    Ref<Particles> sleepingParticle;
    Ref<Particles> allertEffect;
    Ref<Particles> questionEffect;
};

}  // namespace zel
