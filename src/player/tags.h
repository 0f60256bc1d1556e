#pragma once

#include <string_view>

/// The tags by which shots, blows, noises and senses tell objects apart.
namespace zel::tags {

constexpr std::string_view player = "Player";  ///< The player and his allies.
constexpr std::string_view body = "Body";      ///< Enemies and civilians.
constexpr std::string_view head = "Head";
constexpr std::string_view playerHead = "PlayerHead";
constexpr std::string_view metalBody = "MetalBody";
constexpr std::string_view destructible = "DObjects";
constexpr std::string_view energyShield = "EnergyShield";
constexpr std::string_view soundFlag = "SoundFlag";

}  // namespace zel::tags

namespace zel {

/// The name of whichever body is being played: the human one, or the armour suit.
constexpr std::string_view mainPlayerName = "MainPlayer";

}  // namespace zel
