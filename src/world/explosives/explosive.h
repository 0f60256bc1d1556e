#pragma once

#include "platform/render.h"
#include "player/gear/defusable.h"

namespace zel {

class BombDefusalDialog;

/// What all explosives share: they go off once, when shot, when their countdown ends, or as a mine when trodden on.
class Explosive : public Component, public Defusable {
public:
    static void describe(Type<Explosive>& type);

    float life = 1;
    float bombRange = 10;
    float bombDamage = 2000;
    float timeTickSec = 30;  ///< Read at the start, so whoever makes a copy may still set it.
    bool isTimeBomb = false;
    bool islandMine = false;
    bool doRaycast = false;  ///< Walls shelter from the blast.
    bool isDead = false;
    bool isStopped = false;
    Ref<Object> explosionEffectPrefab;
    Ref<Object> ignitorEffectPrefab;
    bool isIgnitor = false;
    bool isDefusable = false;  ///< Only for an object whose name contains "Bomb".
    Ref<Particles> bombRedLight;
    Ref<Object> soundTagBomb;

    void Explode();
    int stepsLeft() const { return explodeCounter; }
    bool isDefused() const override { return isStopped; }
    void defuse() override { isStopped = isStopped || !isDead; }

protected:
    static constexpr float enemyRingDelay = 0.1f;
    static constexpr float playerRingDelay = 0.3f;

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    /// The noise, the effect, the sound and the rings.
    virtual void burst() = 0;
    /// The living characters of one side. Enemy decoys are left out.
    static std::vector<Ref<Object>> livingWithTag(std::string_view tag);
    /// An ignitor's fire starts at the height where it was made.
    void showBlast() const;

    int partEmmissionRate = 1;  ///< Blinks a second.

private:
    void onFrame() override;
    void onTriggerEnter(const Collider& other) override;

    void BulletHit(float damage);
    void ObjectBreakHit(float damage);
    void MeleeHit() {}
    void TimedExplode(float seconds);
    void quickenLight();
    void offerDefusal();
    void showDialog(bool shown);
    void vanish();

    int explodeCounter = 0;
    float initialYpos = 0;
    bool isDefuseUIShown = false;
    Ref<BombDefusalDialog> defuseDialog;
};

}  // namespace zel
