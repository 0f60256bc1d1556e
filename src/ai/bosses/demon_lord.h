#pragma once

#include "ai/bosses/rooted_boss.h"
#include "ai/bosses/summon_enemies.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "world/props/object_life_script.h"

namespace zel {

/// Lies dormant until the player comes, then slams and burns by the phases of its clips until its crystal is broken.
class AI_DiabloScript final : public RootedBoss {
public:
    static void describe(Type<AI_DiabloScript>& type);

    // In frames. The two flames take turns, so theirs last twice as long.
    int melleeAttackInterval = 20;
    int fireHandAttackInterval = 300;
    int ultiAttackInterval = 800;

    Ref<Particles> flameEffect1, flameEffect2, flameEffect3, flameEffect4;  ///< They only burn.
    Ref<Particles> flameEffectUlti, flameEffectHand;                        ///< Each with a volume on its object.
    Ref<Particles> SlamEffect;
    Ref<Object> powerCrystal;
    Sound grawlSound;
    Sound attackSlamSound;
    bool isAtRest = true;
    bool isWakeActive = false;
    bool summonEnemies = false;  ///< At each growl.
    Ref<SummonEnemies> summonScript;

    void WakeUp();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    void growl();
    void showPower(bool shown) const;
    void followGrowl();
    void followSlam() const;
    void followFlames() const;
    void soundFire(bool isOn) const;
    void halt() const;
    void chooseAttack();
    void attack(StepTimer& pause, std::string_view clip, float speed, float idleFade) const;
    bool isInPhase(std::string_view clip, float from, float to = 1) const;

    Ref<ObjectLifeScript> crystalLife;
    StepTimer melleeAttackPauseCount, fireHandAttackPauseCount, ultiAttackPauseCount;
    bool rangeAttackSwitch = false;
    bool isWaking = false;
    int summonIndex = 0;
};

}  // namespace zel
