#pragma once

#include "ai/creatures/guardian.h"

namespace zel {

/// Strikes twice within 2 m, and breathes fire up to 20 m. The damage of the fire is its effect's business.
class AI_CrockScript final : public Guardian {
public:
    static void describe(Type<AI_CrockScript>& type);

    static inline int playerSeenCount = 0;

    AI_CrockScript();

    Ref<Particles> fireBeamEffectPrefab;
    int aimingPanSpeed = 4;  ///< How fast the fire follows the target.
    Sound grawlSound;
    Sound attackMellee;
    Sound attackFire;

private:
    void onLateFrame() override;
    void breathe();
    void setVolume(float volume) const;
    void growlAwake() const;

    bool isTargetOnSight(const Object& target) override;
    Vec3 sightPoint(const Object& target) const override;
    void faceTarget() override {}
    bool MelleeAttack() override { return maul() || RangeAttack(); }
    bool maul();
    bool RangeAttack();
    void MeleeAttack2Anim();
    void RangeAttack1Anim();

    bool prepareToWalk(const Object& point) override;
    void showPace(float speed) override;
    void RunningAnim() override;
    void IdleAnim() override;
    void DeadAnim(float speed) override { Guardian::DeadAnim(speed / 2); }
    bool isAttacking() const;

    static const Dormancy resting;

    Vec3 targetLerpValue{0};  ///< Where the fire is aimed.
};

}  // namespace zel
