/*
 * Answers questions about the card collection and decides which card a won chapter drops.
 * baseCardList holds the table rows and saveCardList the player's record of each, matched by card
 * id. GetCard lets ChooseDrop pick a card and marks it through SetGetCard; each new mark is saved
 * through DataBaseManager. Both lists must be filled before a card can be dropped.
 */
#include "state/collection/CardDataManager.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "state/Data.h"
#include "state/collection/DataBaseManager.h"

RECORD(CardData, FIELDS(cardID, IsGet, IsGetReward));
REGISTER(CardDataManager, Component, STATE(saveCardList), CALLS(SetGetCard, IsGetThisCard));

UDataCard CardDataManager::GetBaseCardData(int cardID) const {
    const auto found = std::ranges::find(baseCardList, cardID, &UDataCard::id);
    if (found == baseCardList.end()) {
        WDebug::WLog(fmt::format("未找到当前ID对应的卡片基础数据:{}", cardID));
        return {};
    }
    return *found;
}

List<CardDataManager::CardRward> CardDataManager::GetCardRewardData(int cardID) const {
    const UDataCard card = GetBaseCardData(cardID);
    const List<std::string> ids = Split(card.cardRewardID, "_");
    const List<std::string> counts = Split(card.cardRewardNum, "_");
    List<CardRward> rewards;
    // The two texts are matched by position: ids "3_7" with counts "1_20" give 1 of reward 3 and
    // 20 of reward 7. Entries without a partner are dropped, and an unreadable number becomes 0.
    for (int i = 0; i < std::min(ids.Count(), counts.Count()); ++i) {
        rewards.Add({ParseInt(ids[i]).value_or(0), ParseInt(counts[i]).value_or(0)});
    }
    return rewards;
}

const CardData* CardDataManager::FindRecord(int cardID) const {
    const auto found = std::ranges::find(saveCardList, cardID, &CardData::cardID);
    if (found == saveCardList.end()) {
        WDebug::WLog(fmt::format("未获得当前卡片ID的数据：{}", cardID));
        return nullptr;
    }
    // Points into saveCardList, so it must not be kept once that list is refilled.
    return &*found;
}

bool CardDataManager::IsGetThisCard(int cardID) const {
    const CardData* record = FindRecord(cardID);
    return !record || record->IsGet;
}

// A missing record answers false here, the opposite of IsGetThisCard.
bool CardDataManager::IsGetCardReward(int cardID) const {
    const CardData* record = FindRecord(cardID);
    return record && record->IsGetReward;
}

void CardDataManager::Mark(int cardID, bool CardData::*flag) {
    for (CardData& record : saveCardList) {
        // The flag is only ever switched on: for other cards the comparison is false and the |=
        // leaves their value alone.
        record.*flag |= record.cardID == cardID;
    }
    DataBaseManager::SaveCardData();
}

void CardDataManager::SetGetCard(int cardID) {
    // Also stops ids without a record, since those count as owned.
    if (IsGetThisCard(cardID)) {
        WDebug::WLog("已经获得卡片无需再获得");
        return;
    }
    Mark(cardID, &CardData::IsGet);
}

void CardDataManager::SetGetCardReward(int cardID) {
    if (!IsGetCardReward(cardID)) {
        Mark(cardID, &CardData::IsGetReward);
    }
}

int CardDataManager::GetNotRewardCard() const {
    for (const CardData& record : saveCardList) {
        if (record.IsGet && !record.IsGetReward) {
            return record.cardID;
        }
    }
    return 0;
}

// A chapter's own card goes before the draw: with selectChapterI 4, an unowned isPassOne card
// whose getCardCpID is 5 is returned at once. Cards with isPassOne never enter the draw, even when
// owned or meant for another chapter.
std::optional<UDataCard> CardDataManager::ChooseDrop() const {
    List<const UDataCard*> probCardList;
    for (const UDataCard& card : baseCardList) {
        if (!card.isPassOne) {
            probCardList.Add(&card);
        } else if (card.getCardCpID == Data::self->selectChapterI + 1 && !IsGetThisCard(card.id)) {
            return card;
        }
    }
    if (probCardList.empty()) {
        return std::nullopt;
    }
    const UDataCard& drawn = *Random::Pick(probCardList);
    // One card is drawn first, and then its own chance decides. A cardGetProb of 0.25 becomes 25,
    // and a roll of 25 or less wins; a miss does not try another card.
    const bool isLucky = static_cast<float>(Random::Int(0, 100)) <= drawn.cardGetProb * 100;
    return isLucky ? std::optional(drawn) : std::nullopt;
}

std::optional<UDataCard> CardDataManager::GetCard() {
    const std::optional<UDataCard> card = ChooseDrop();
    if (card) {
        // A drawn card may be owned already. SetGetCard then changes nothing, but the card is
        // still returned.
        SetGetCard(card->id);
    } else {
        WDebug::WLog("未随机获取到当前卡片");
    }
    return card;
}
