#pragma once

#include "ai/common/patrol_agent.h"
#include "ai/creatures/creature_traits.h"
#include "platform/audio.h"

namespace zel {

/// Every creature that walks: it patrols, listens, looks, chases and fights hand to hand. Each kind gives its traits
/// and its attack, and overrides what else it does its own way. All counts are in physics steps.
class CreatureAgent : public PatrolAgent {
public:
    static void describe(Type<CreatureAgent>& type);

    float walkSpeed = 1;
    float runSpeed = 3;
    Ref<Object> lookPoint;
    Sound allertSound;
    Sound dieSound;
    Ref<Object> meleeHitEffectPrefab;

    Ref<Object> mainTarget;  ///< The target that it last had in sight.

protected:
    static constexpr float slowestWalk = 0.2f;  ///< Metres a second. Anything slower is standing.

    CreatureAgent(const CreatureTraits& ownTraits, int& seenCount) : traits(ownTraits), familySeenCount(seenCount) {}

    // creature_agent.cpp

    void onStart() override;
    void onStep() override;
    void onDisable() override { endPush(); }
    /// Halts a creature that cannot act, and says so.
    virtual bool isOutOfAction();
    /// The look on patrol has found the target.
    virtual void onSpotted() {}
    /// The first alert's delay is over.
    virtual void onAlertDue();
    virtual void onFirstSight();
    /// One step of the pursuit with the target in sight.
    virtual void engage();
    virtual void faceTarget() { face(targetPlayer->position()); }
    /// True while it holds the creature where it is.
    virtual bool MelleeAttack() { return false; }
    void noteFirstSight();
    void cryAlert();
    void Stop();

    // creature_senses.cpp

    virtual bool isTargetOnSight(const Object& target);
    virtual Vec3 sightPoint(const Object& target) const { return target.position() + axisUp; }

    // creature_movement.cpp

    /// True when it reports arrival.
    bool GoToTarget(const Ref<Object>& point);
    /// Sets the agent up for a new destination; false while an attack must not be disturbed.
    virtual bool prepareToWalk(const Object& /*point*/) { return true; }
    virtual void showPace(float speed);
    virtual void RunningAnim();
    virtual void WalkingAnim(float slowdown);
    virtual void IdleAnim();
    virtual void standStill();
    void loop(std::string_view clip, float speed) const;
    void face(Vec3 point);
    /// Throws the creature at its target, until `walkGently`.
    void lunge();
    void walkGently();

    // creature_blows.cpp

    /// One of the two blows of a clip.
    struct TimedBlow {
        float from, to;  ///< The clip's phase.
        std::string_view message;
        float damage;
    };

    /// Hurts the target, and shows the hit.
    void strike(std::string_view message, float damage);
    virtual Ref<Object> hitEffect() const { return meleeHitEffectPrefab; }
    /// Call in each step of the clip. True when one of the blows lands.
    bool strikeTwice(float phase, const TimedBlow& first, const TimedBlow& second);
    /// Call in each step of a charge. True when its blow lands.
    bool strikeAtEndOfCharge(float phase, float damage);
    /// Drives the target away for this step. The first step without a call ends the push.
    void pushTarget();
    void stopTargetAgent();
    void placeMajorNoise() const;
    void say(const Sound& sound, int times = 1) const;
    /// As the source's own clip, so only when the last growl has ended.
    void playIdleGrowl(const Sound& growl) const;
    void silence() const;

    // creature_reactions.cpp

    enum class Force { light, heavy };

    virtual void perform(const Cue& cue) { cue.playOn(clips); }
    virtual bool shrugsOff(Force /*force*/) const { return false; }
    virtual void EMPHitAnim(float speed);
    virtual void DeadAnim(float speed);
    virtual void SleepAnim();
    /// Sounds a blow of the swing cycle. A clip may ask for it too.
    virtual void MeleeAttackSound() {}
    /// For an event of a clip that needs no answer.
    void ignoreEvent() {}

    const CreatureTraits& traits;
    Ref<LifeScript> life;
    ClipPlayer clips;
    bool attackSwitch = false;  ///< A timed blow has landed; or the last swing was the first of its pair.
    bool isOnPursuit = false;   ///< It has gone after a target that it could not see.

private:
    static void describeReactions(Type<CreatureAgent>& type);

    void think();
    void patrol();
    void lookAround();
    void pursue();
    void chooseTarget();
    void takeUpTarget();
    void ResetAIPlayer();
    Ref<Object> head() const;

    bool isOnFieldOfView(const Object& target);
    Ref<Object> FindClosestTarget();
    Ref<Object> FindClosestVisibleTarget();
    Ref<Object> tankToHunt() const;
    bool isPrey(const Object& candidate) const;
    void SoundSenseMsg(int allertLevel);

    void endPush();

    void flinch(const Cue& cue, Force force);
    void BulletHitAnim() { flinch(traits.reactions.bullet, Force::light); }
    void BulletHitStrongAnim() { flinch(traits.reactions.bulletStrong, Force::light); }
    void CannonHitAnim() { flinch(traits.reactions.cannon, Force::heavy); }
    void MeleeHitAnim() { flinch(traits.reactions.melee, Force::light); }
    void MeleeHitStrongAnim() { flinch(traits.reactions.meleeStrong, Force::heavy); }

    int& familySeenCount;
    Ref<Object> currentTargetPlayer;  ///< The target of the step before.
    Ref<NavAgent> targetAgent;
    Ref<NavAgent> pushedAgent;
    bool hasPushedThisStep = false;
};

}  // namespace zel
