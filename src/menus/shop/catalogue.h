#pragma once

// Everything that can be bought. The shop, the loadout's locks and the ammunition's limits all read this one table.

#include <span>

#include "state/game_data.h"

namespace zel::shop {

/// Something that missions use up.
struct Stock {
    std::string_view button;  ///< The one that sells it.
    int (*count)();
    void (*add)(int amount);

    /// Whether the first upgrade that supplies it is owned.
    bool isOnSale() const;
    int capacity() const;
};

namespace stocks {

inline constexpr Stock pistolRounds{"GetGun1AmmoButton", GameDataScript::getGUN1_TotalAmmo,
                                    GameDataScript::addGUN1_TotalAmmo};
inline constexpr Stock darts{"GetTranq1AmmoButton", GameDataScript::getGUN1_Tranq_TotalAmmo,
                             GameDataScript::addGUN1_Tranq_TotalAmmo};
inline constexpr Stock magnumRounds{"GetGun2AmmoButton", GameDataScript::getGUN2_TotalAmmo,
                                    GameDataScript::addGUN2_TotalAmmo};
inline constexpr Stock shells{"GetGun3AmmoButton", GameDataScript::getGUN3_TotalAmmo,
                              GameDataScript::addGUN3_TotalAmmo};
inline constexpr Stock bombs{"GetBomb1AmmoButton", GameDataScript::getTotalBombs, GameDataScript::addTotalBombs};

inline constexpr std::array all{&pistolRounds, &darts, &magnumRounds, &shells, &bombs};

}  // namespace stocks

/// Upgrades that are stored under one prefix.
struct Chain {
    const keys::IntKey& prefix;
    bool (*isUnlocked)(int index);
    void (*unlock)(int index);
};

struct Upgrade {
    struct Key {
        const Chain* chain;
        int index;
    };
    struct Supply {
        const Stock* stock = nullptr;
        int capacity = 0;
        int starter = 0;  ///< What comes with the purchase.
    };

    std::string_view button;  ///< Its name in the shop, in the equip panel and in saved loadouts.
    Key key;
    std::string_view title;
    int cost;
    std::string_view needs;  ///< The button of what must be owned first.
    std::string_view description;
    Supply supply = {};

    bool isOwned() const { return key.chain->isUnlocked(key.index); }
    /// Not owned, but what it needs is.
    bool isReady() const;
    void grant() const;
    void revoke() const { key.chain->prefix.set(0, std::to_string(key.index)); }
};

std::span<const Upgrade> catalogue();
/// Null for any other name.
const Upgrade* findUpgrade(std::string_view button);

}  // namespace zel::shop
