/*
 * Registers the messages that make a body react, and plays the clips for hits, death, sleep,
 * getting up and placing a bomb. Ordinary blows go through `flinch`, while cannon, EMP and freeze
 * have their own methods. `PlayerGotHit` drops what the player was preparing, and `BackToIdleAnim`
 * queues the idle clip, so it is called after the reaction has been started.
 */
#include "player/body/rpg_charachter_script.h"
#include "player/life/hit_messages.h"

namespace zel {

using namespace clips;

void RpgCharachterScript::describeReactions(Type<RpgCharachterScript>& type) {
    using Body = RpgCharachterScript;
    type.message(reactions::bullet, &Body::BulletHitAnim);
    type.message(reactions::bulletStrong, &Body::BulletHitStrongAnim);
    type.message(reactions::cannon, &Body::CannonHitAnim);
    type.message(reactions::melee, &Body::MeleeHitAnim);
    type.message(reactions::meleeStrong, &Body::MeleeHitStrongAnim);
    type.message(reactions::emp, &Body::EMPHitAnim);
    type.message(reactions::freeze, &Body::FreezeHitAnim);
    type.message(reactions::dead, &Body::DeadAnim);
    type.message(reactions::sleep, &Body::SleepAnim);
    type.message(reactions::stand, &Body::StandAnim);
    type.message(reactions::standAngry, &Body::StandAngryAnim);
    type.message(reactions::idleDown, &Body::IdleDownAnim);
    type.message(reactions::backToIdle, &Body::BackToIdleAnim);
    type.message("PlaceBombAnim", &Body::PlaceBombAnim);
    type.message("PlaceBombDoneAnim", &Body::PlaceBombDoneAnim);
    type.message("PlaceBombCancelAnim", &Body::PlaceBombCancelAnim);
    type.message("HappyAnim", &Body::HappyAnim);
    type.message("StopAllAnim", &Body::StopAllAnim);
}

void RpgCharachterScript::flinch(std::string_view clip, bool restarts) {
    // A suit shrugs these hits off entirely and keeps its charges and its crouch.
    if (isSuit()) return;
    // A dash is not interrupted by the clip, but the charges are still lost.
    if (!isEvading) {
        if (restarts) charaAnim.stop();
        charaAnim.playOnce(clip);
        BackToIdleAnim();
    }
    PlayerGotHit();
}

void RpgCharachterScript::CannonHitAnim() {
    if (isSuit()) {
        charaAnim.stop();
        charaAnim.playOnce(ANIM_ATTACKED_G1_L, 2);
        BackToIdleAnim();
    } else {
        // No idle is queued and `charaState` stays as it was. `steer` puts it right when the body
        // next sets off.
        charaAnim.playOnce(ANIM_THROWNDOWN_L);
        charaAnim.thenOnce(ANIM_STANDUP);
    }
    PlayerGotHit();
}

void RpgCharachterScript::EMPHitAnim(float speed) {
    // A freeze queues nothing after its clip; the EMP differs in leading back to idle.
    FreezeHitAnim(speed);
    BackToIdleAnim();
}

void RpgCharachterScript::FreezeHitAnim(float speed) {
    charaAnim.stop();
    charaAnim.playOnce(ANIM_ATTACKED_G2_L, speed);
    PlayerGotHit();
}

void RpgCharachterScript::DeadAnim(float speed) {
    charaAnim.playOnce(isFemale ? ANIM_DIE_G2 : ANIM_DIE_G1, speed);
    isCrouching = false;
}

void RpgCharachterScript::StandAnim() {
    charaAnim.fadeToOnce(ANIM_STANDUP);
    BackToIdleAnim();
}

void RpgCharachterScript::StandAngryAnim() {
    charaAnim.fadeToOnce(ANIM_STANDUP);
    charaAnim.thenOnce(ANIM_ANGRY);
    BackToIdleAnim();
}

void RpgCharachterScript::IdleDownAnim() {
    // A repeated message must not start the loop afresh.
    if (isIdleSleeping) return;
    isIdleSleeping = true;
    isCrouching = false;
    charaAnim.fadeToLoop(ANIM_DOWN_IDLE);
}

void RpgCharachterScript::BackToIdleAnim() {
    // `playOnce` and `fadeToOnce` set every clip to play once, so the idle gets its loop back
    // here, after them. The state turns IDLE at once, while the reaction may still be playing, and
    // this also ends an ATTACK state.
    charaAnim.thenLoop(idleClip());
    charaState = CharaState::IDLE;
}

void RpgCharachterScript::PlaceBombAnim() {
    charaAnim.setSpeed(ANIM_PLACEBOMB, 1.2f);
    // Nothing is queued behind this clip; the done and cancel messages bring the idle back, the
    // latter without a fade.
    charaAnim.fadeToOnce(ANIM_PLACEBOMB);
}

void RpgCharachterScript::HappyAnim() {
    charaAnim.playOnce(ANIM_HAPPY);
    BackToIdleAnim();
}

void RpgCharachterScript::StopAllAnim() {
    charaAnim.stop();
    BackToIdleAnim();
}

void RpgCharachterScript::PlayerGotHit() {
    // With the fire charge at 0, letting go of the button fires nothing.
    meleeCharge = gunFireCharge = 0;
    isCrouching = false;
    hideMarker();
    // The view jolts with the head, and the aim has to settle again.
    if (isManualAiming && mainCameraTransform && playerLife && playerLife->headCollider) {
        mainCameraTransform->setRotation(playerLife->headCollider->object().rotation());
    }
}

}  // namespace zel
