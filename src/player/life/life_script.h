#pragma once

#include "platform/physics.h"
#include "platform/step_timer.h"
#include "state/mission/mission_tally.h"
#include "state/mission/vitals.h"

namespace zel {

/// The life of a character or living target, on its root. It takes the hit messages, answers them with reaction
/// messages to its own object, and keeps the sleep, stun and freeze timers.
class LifeScript final : public Component, public Vitals {
public:
    static void describe(Type<LifeScript>& type);

    static inline bool& isPlayerOnPursuit = tally.isPlayerOnPursuit;
    static inline int& enemySleepingCount = tally.enemySleepingCount;
    static inline int& civilianSleepingCount = tally.civilianSleepingCount;
    static inline int& dogSleepingCount = tally.dogSleepingCount;
    static inline int& monsterDeadCount = tally.monsterDeadCount;
    static inline int& enemyDeadCount = tally.enemyDeadCount;
    static inline int& civilianDeadCount = tally.civilianDeadCount;
    static inline int& dogDeadCount = tally.dogDeadCount;

    float life = 100;
    float armor = 10;
    float hearingSensitivity = 1;  ///< Metres added to the range of every noise.
    bool isMonster = false;        ///< Counted apart, and never sleeps.
    bool isEMPImmune = false;
    bool isPassive = false;  ///< Ignores hits.
    bool destroyOnDeath = true;
    Ref<Collider> headCollider;
    Ref<Object> bloodPuddlePrefab;

    float remainingLife = 0;
    bool isDead = false;
    bool isAttacked = false;
    bool isSleeping = false;
    bool isEMPhit = false;
    bool isFreezehit = false;
    bool isStealth = false;
    bool isAI = false;

    /// A wrecked suit is no death: it throws its pilot out.
    bool hasDied() const override { return isDead && !isSuit(); }
    float lifeLeft() const override { return remainingLife; }
    float lifeTotal() const override { return life; }
    bool isAwakeAndAlive() const { return !isDead && !isSleeping; }
    /// The armour suit keeps its own armour.
    void setLife(int lifeValue, int armorValue);
    /// Cuts the sleep to six seconds at most.
    void WakeUp();
    void wakeUpMessage() { isSleeping = false; }
    void EnableGroundShadow() { showGroundShadow(true); }
    void DisableGroundShadow() { showGroundShadow(false); }

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onTriggerEnter(const Collider& other) override;

    // life_hits.cpp
    void BulletHit(float damage);
    void BulletHitStrong(float damage);
    void CannonHit(float damage);
    void MeleeHit(float damage);
    void MeleeHitStrong(float damage);
    void EMPHit(float damage);
    void FreezeHit(float damage);
    void SleepHit(float damage);
    void PlayerSleepHit();
    /// Marks the attack, and says whether there is anyone to hurt.
    bool noticeAttack();
    void takeHit(float damage, std::string_view reaction, Receiver receiver = Receiver::required);
    float armoredDamage(float damage);
    /// Whether the loss was fatal.
    bool loseLife(float points, float deathClipSpeed);

    // life_states.cpp
    void fallAsleep();
    void stepSleep();
    void wake();
    void PlayDead(float speed);
    void stepCorpse();
    void countSleeper(int change) const;
    void countDeath() const;
    void setLyingDown(bool lying);
    void showGroundShadow(bool shown);

    bool isMainPlayer() const;
    bool isSuit() const { return object().layer() == layers::suit; }

    StepTimer sleepCounter{stepsIn(180)};
    StepTimer EMPhitDurationCount{260};
    StepTimer FreezehitDurationCount{stepsIn(32)};
    StepTimer resetIsAttackedCounter{stepsIn(14)};
    int destroyCount = 260;      ///< Steps until the corpse is removed.
    float moveDownPosition = 0;  ///< Metres that it sinks in a step.
};

}  // namespace zel
