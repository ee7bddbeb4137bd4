#pragma once

#include "state/items/ItemID.h"

/// A pack that holds nothing but coins, or nothing but diamonds.
struct CurrencyPack {
    int itemId;
    int chargeId;
    int currency;
    int amount;
};

inline constexpr CurrencyPack kCurrencyPacks[] = {
    {ItemID::Coin_30000, 11, Constants::COIN, 30000},
    {ItemID::Coin_150000, 12, Constants::COIN, 150000},
    {ItemID::Diamond_20, 13, Constants::DIAMOND, 20},
    {ItemID::Diamond_180, 14, Constants::DIAMOND, 180},
};
