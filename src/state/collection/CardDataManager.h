#pragma once

#include <optional>

#include "framework/base/Singletons.h"
#include "state/tables/UDataBase.h"

/// What is saved of one card.
struct CardData {
    int cardID = 0;
    bool IsGet = false;
    bool IsGetReward = false;
};

/// The card collection. DataBaseManager fills its lists.
class CardDataManager : public WSingleMono<CardDataManager> {
public:
    struct CardRward {
        int rewardID = 0;
        int rewardCount = 0;
    };

    List<UDataCard> baseCardList;
    List<CardData> saveCardList;

    /// An unknown id gives an empty row.
    UDataCard GetBaseCardData(int cardID) const;
    List<CardRward> GetCardRewardData(int cardID) const;

    /// An unknown card counts as owned, so that it is never given.
    bool IsGetThisCard(int cardID) const;
    bool IsGetCardReward(int cardID) const;
    void SetGetCard(int cardID);
    void SetGetCardReward(int cardID);

    /// The first owned card whose reward is still there; 0 for none.
    int GetNotRewardCard() const;

    /// Gives the card that the chapter just won drops, if any: its own the first time, then one by chance.
    std::optional<UDataCard> GetCard();

private:
    const CardData* FindRecord(int cardID) const;
    void Mark(int cardID, bool CardData::*flag);
    std::optional<UDataCard> ChooseDrop() const;
};
