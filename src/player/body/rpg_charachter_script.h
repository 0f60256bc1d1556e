#pragma once

#include "platform/render.h"
#include "platform/step_timer.h"
#include "platform/ui.h"
#include "player/body/clips.h"
#include "player/gear/gun_selection_script.h"
#include "player/life/gauges.h"
#include "player/noise/player_sfx_script.h"

namespace zel {

class RpgCharacterControlScript;
class TouchController;

/// A humanoid body: it moves, animates, shoots and strikes. The controls drive the player's; the soldier AI walks its
/// own by a navigation agent and tells it what to show and when to fire.
class RpgCharachterScript final : public Component {
public:
    static void describe(Type<RpgCharachterScript>& type);

    enum class CharaState { IDLE, WALK, RUN, ATTACK, ROLL, NONE };

    static constexpr float walkStickThreshold = 0.2f;
    static constexpr float runStickThreshold = 0.7f;

    bool isAI = false;
    bool isFemale = false;
    float walkSpeed = 1;
    float runSpeed = 4;
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    float angle = 0;  ///< The player's heading. It is not kept within 0..360.
    float angleSmoothingTime = 0.6f;
    float turnMaxSpeed = 400;

    Ref<Object> gun1Point, gun2Point, gun3Point, gun4Point;              ///< Muzzles, active while they flash.
    Ref<Object> fireTrail_G1, fireTrail_G2, fireTrail_G3, fireTrail_G4;  ///< Tracers, one unit long.
    Ref<Object> meleeLeftHand, meleeRightHand;
    Ref<Object> prefabLeftHand, prefabRightHand;
    Ref<Object> headLookPoint;  ///< The eye: turned to whatever is tested for sight.
    Ref<Renderer> aimTarget;
    Ref<Line> laserTrail;
    Ref<Particles> melleChargeParticles;
    Ref<Object> hitObjectEffect, bloodEffect, metalHitEffect, lowEnergyHitEffect, empEffectPrefab;
    Ref<RpgCharacterControlScript> rpgScreenControler;

    bool isMoving = false;
    bool isCrouching = false;
    bool isEvading = false;
    bool performEvadePress = false;
    bool isManualAiming = false;  ///< Along the camera instead of along the gun.
    bool isUnableToFire = false;  ///< A wall is in the way.
    bool isIdleSleeping = false;
    bool isHappy = false;
    bool isPointing = false;
    Ref<LifeScript> playerLife;
    Ref<GunSelectionScript> gunSelection;
    Ref<PlayerSFXScript> playerSounds;
    Ref<Object> selectedAIGunPoint;

    bool isDead() const { return playerLife && playerLife->isDead; }

    // body_controls.cpp

    void ControlByTouch(const TouchController& ctrl, RpgCharacterControlScript& game);
    void ControlByGamePad(Vec2 moveDirection, Vec2 lookDirection);
    void ControlByMouseKeyboard();
    /// Turns the player's body to `angle`.
    void UpdateChara();

    // body_movement.cpp

    void StartIdle();
    static float DampAngle(float cur, float target, float smoothingTime, float maxSpeed, float dt);

    // body_reactions.cpp

    void BackToIdleAnim();
    void HappyAnim();
    void StopAllAnim();

    // body_aiming.cpp, body_lock_on.cpp, body_shooting.cpp and body_impacts.cpp

    /// Each frame while fire is held.
    void PerformGunFirePress();
    void PerformGunFireRelease();
    /// Follows the camera's angles, or locks on to the nearest enemy while the gun slot is off.
    void UpdateAimingAngle(float hrAngle, float vrAngle);
    /// One ray, with its damage and effects.
    void fireRandomShot(const Object& origin, float min, float max, std::string_view functionMsg);
    bool IsPlayingShootAnim() const;

    // body_melee.cpp

    /// Each frame while melee is held.
    void PerformAttackPress();
    void PerformAttackRelease();

    // body_agent.cpp

    void IdleNM_Agent(bool isOnPursuit);
    void WalkingNM_Agent(float slowdown, bool isOnPursuit);
    void RunningNM_Agent(float clipSpeed = 1);
    void BoredNM_Agent();
    void MeleeAttackButNM_Agent();
    void MeleeAttackKickNM_Agent();
    void MeleeAttackSoundNM_Agent() { playerSounds->PlayMeleeHit(0); }
    bool IsAnimatingMelee() const { return charaAnim.isPlaying(clips::ANIM_ATTACKG3); }
    float MeleeAnimTime_Agent() const { return charaAnim.normalizedTime(clips::ANIM_ATTACKG3); }
    bool IsArmedNM_Agent() const { return gunInHand() != guns::unarmed; }
    /// False only for an unarmed body.
    bool ShootGunNM_Agent();
    void ShootAK47_Agent();
    void UpdateAngleNM_Agent(float agentAngle) { angle = dampedTurn(angle, agentAngle); }
    void pointGunNM_Agent(const Ref<Object>& target);

private:
    static constexpr float restingAimScale = 0.4f;
    static constexpr float widestSpread = 0.1f;

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    static void describeReactions(Type<RpgCharachterScript>& type);
    void startAsPlayer();
    bool isPlayerBody() const;
    bool isSuit() const { return object().layer() == layers::suit; }
    int gunInHand() const { return gunSelection->selectedGunIndex; }
    Ref<Object> muzzleOf(int gun) const { return ofGun(gun, {gun1Point, gun2Point, gun3Point, gun4Point}); }
    Ref<Object> tracerOf(int gun) const { return ofGun(gun, {fireTrail_G1, fireTrail_G2, fireTrail_G3, fireTrail_G4}); }
    std::string_view idleClip() const { return isFemale ? clips::ANIM_IDLE_GIRL : clips::ANIM_IDLE; }
    std::string_view walkClip() const { return isFemale ? clips::ANIM_WALK_F_GIRL : clips::ANIM_WALK_F; }
    std::string_view runClip() const { return isFemale ? clips::ANIM_RUN_F_GIRL : clips::ANIM_RUN_F; }

    // Movement.
    bool isFreeToMove() const { return charaState <= CharaState::RUN; }
    bool isCharging() const { return meleeCharge > 0 || gunFireCharge > 0; }
    /// Whether the body is free to use its hands; also times out a blow.
    bool finishAction();
    void steer(float tilt, float heading);
    void walk();
    void run();
    void StartWalking();
    void StartRunning();
    void StartBoostRun();
    void EvadeRun();
    void updateEvade();
    void fitCapsule();
    float dampedTurn(float from, float to) const;
    void face(Vec3 point);

    // Reactions.
    void BulletHitAnim() { flinch(clips::ANIM_ATTACKED_G1_L, true); }
    void BulletHitStrongAnim() { flinch(clips::ANIM_ATTACKED_G1_H, false); }
    void MeleeHitAnim() { flinch(clips::ANIM_ATTACKED_G2_L, true); }
    void MeleeHitStrongAnim() { flinch(clips::ANIM_ATTACKED_G2_H, true); }
    void CannonHitAnim();
    void EMPHitAnim(float speed);
    void FreezeHitAnim(float speed);
    void DeadAnim(float speed);
    void SleepAnim() { charaAnim.playOnce(clips::ANIM_DIE_G1); }
    void StandAnim();
    void StandAngryAnim();
    void IdleDownAnim();
    void PlaceBombAnim();
    void PlaceBombDoneAnim() { charaAnim.fadeToLoop(clips::ANIM_IDLE); }
    void PlaceBombCancelAnim() { charaAnim.fadeToLoop(clips::ANIM_IDLE, 0); }
    void flinch(std::string_view clip, bool restarts);
    void PlayerGotHit();

    // Aiming.
    bool canUseHands() const;
    void raiseGun();
    void AimGun(const Object& origin);
    void easeMarkerSize(float size);
    void setMarkerSize(float size);
    void colorMarker(Color color);
    void hideMarker() { colorMarker({1, 1, 1, 0}); }
    void showLaser(bool shown);
    bool isWallTooClose();
    void steerAim(float hrAngle, float vrAngle);
    void lockOnClosestTarget();
    bool isTargetOnSight(const Object& target);
    /// The nearest enemy on screen, awake and alive, that passes the test.
    Ref<Object> closestTarget(const std::function<bool(const Object&)>& isEligible) const;

    // Shooting.
    bool firePlayerGun();
    bool payCharge(float cost);
    bool ShootHandGun();
    bool ShootShotGun();
    void castVolley(int gun, const Volley& volley);
    void playFireClip(int gun);
    void ShowMuzzleFlash(float distance);
    void hideMuzzleFlash(int gun);
    void stepRifleBurst();

    // Impacts.
    void hitCharacter(const RayHit& hit, std::string_view message, float damage);
    void showBlood(const RayHit& hit) const;
    void hitHead(const RayHit& hit, std::string_view message, float damage);
    void hitMetal(const RayHit& hit, std::string_view message, float damage);
    void hitProp(const RayHit& hit, float damage);
    void hitScenery(const RayHit& hit, float damage);
    void showEnergy(const RayHit& hit) const;
    void showEmp(const RayHit& hit) const;
    void makeSilencedShotHeard(const RayHit& hit) const;
    bool playerFires(int gun, int kind) const;
    bool soldierFires(std::initializer_list<std::string_view> bulletTypes) const;

    // Melee.
    void glowWithCharge();
    void lockOnMeleeTarget();
    void playBlow(int charge);
    void stepHands();
    void switchHands(bool right, bool left);

    ClipPlayer charaAnim;
    Ref<CharacterController> charaCtrl;
    Ref<PlayerBatteryGuageScript> battery;
    Ref<SoundSensingFlagsScript> soundSenseTag;
    Ref<Object> mainCameraTransform;
    Ref<Object> hidingShadows;
    Ref<Object> obRightHand, obLeftHand;

    CharaState charaState = CharaState::NONE;
    float moveSpeed = 0;
    float timer_evade = 0;  ///< Seconds into the dash and its cool-down.

    int gunFireCharge = 0;  ///< Frames for which fire has been held.
    float aimScaleXY = restingAimScale;
    float aimAlpha = 0;
    float aimingRandomNum = widestSpread;
    float hitTrailDistance = 0;
    float gunPointXangle = 0;
    float gunPointYangle = 0;

    int meleeCharge = 0;         ///< Frames for which melee has been held.
    int meleeSavedCharge = 0;    ///< Steps left in the blow.
    int meleeTimingCounter = 0;  ///< Steps since the release.
    float useAnimDuration = 1;
    float useElapsed = 0;

    int ak47ShootingCount = 0;
    StepTimer ak47Interval{5};
    bool isAgentAI_OnMove = false;
};

}  // namespace zel
