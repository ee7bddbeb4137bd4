/*
 * Splits a card's reward list into diamonds and coins and words each amount for a label, so 5
 * reads "X5".
 */
#pragma once

#include <string>

#include "state/collection/MyDataSup.h"

/// The two parts of a card's reward.
struct CardRewards {
    explicit CardRewards(int cardID) {
        // The list must hold at least two entries, diamonds before coins.
        const List<CardDataManager::CardRward> parts = MyDataSup::GetCardRewardData(cardID);
        diamonds = parts[0];
        coins = parts[1];
    }

    std::string DiamondText() const { return "X" + std::to_string(diamonds.rewardCount); }
    std::string CoinText() const { return "X" + std::to_string(coins.rewardCount); }

    CardDataManager::CardRward diamonds;
    CardDataManager::CardRward coins;
};
