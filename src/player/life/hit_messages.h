#pragma once

#include <string_view>

/// Sent to whatever is struck, with the damage as a float.
namespace zel::hits {

constexpr std::string_view bullet = "BulletHit";
constexpr std::string_view bulletStrong = "BulletHitStrong";
constexpr std::string_view cannon = "CannonHit";
constexpr std::string_view melee = "MeleeHit";
constexpr std::string_view meleeStrong = "MeleeHitStrong";
constexpr std::string_view emp = "EMPHit";
constexpr std::string_view freeze = "FreezeHit";
constexpr std::string_view sleep = "SleepHit";
constexpr std::string_view objectBreak = "ObjectBreakHit";  ///< Only props answer it.
constexpr std::string_view playerSleep = "PlayerSleepHit";  ///< No damage: the menu character lies down.

}  // namespace zel::hits

/// Sent by a life to its own object, for the body or the AI there to act out.
namespace zel::reactions {

constexpr std::string_view bullet = "BulletHitAnim";
constexpr std::string_view bulletStrong = "BulletHitStrongAnim";
constexpr std::string_view cannon = "CannonHitAnim";
constexpr std::string_view melee = "MeleeHitAnim";
constexpr std::string_view meleeStrong = "MeleeHitStrongAnim";
constexpr std::string_view emp = "EMPHitAnim";        ///< With the clip's speed.
constexpr std::string_view freeze = "FreezeHitAnim";  ///< With the clip's speed.
constexpr std::string_view dead = "DeadAnim";         ///< With the clip's speed.
constexpr std::string_view sleep = "SleepAnim";
constexpr std::string_view stand = "StandAnim";
constexpr std::string_view standAngry = "StandAngryAnim";
constexpr std::string_view idleDown = "IdleDownAnim";
constexpr std::string_view backToIdle = "BackToIdleAnim";
constexpr std::string_view showSleepingMark = "showSleepingMark";  ///< With the head, as a `Ref<Object>`.
constexpr std::string_view stopSleepingMark = "stopSleepingMark";

}  // namespace zel::reactions
