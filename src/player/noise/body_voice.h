#pragma once

#include "platform/audio.h"

namespace zel {

/// The cries of a person: pain when hurt, a death cry and the fall of the body, a shout on raising the alarm, and
/// snoring while asleep. A woman takes the `female` sounds where there are some.
class BodyVoice final : public Component {
public:
    static void describe(Type<BodyVoice>& type);

    bool isFemale = false;
    std::vector<Sound> pain;  ///< Bodies take turns through them, so that a squad does not sound as one man.
    Sound femalePain;
    Sound death;
    Sound femaleDeath;
    Sound fall;
    Sound shout;
    Ref<Object> snoring;  ///< A looped source, active while asleep.

    /// A hit is cried out at most once in so long.
    static constexpr float painSeconds = 1.2f;

    void Shout();

private:
    void onStart() override;
    void Hurt();
    void Die(float clipSpeed);
    void FallAsleep();
    void WakeUp();

    bool isAudible() const;
    void say(Sound sound) const;
    void snore(bool on);

    Sound ownPain;
    float lastCry = -painSeconds;
};

}  // namespace zel
