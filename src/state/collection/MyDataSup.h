#pragma once

#include "state/collection/CardDataManager.h"
#include "state/collection/PartnerDataManager.h"

/// What the screens ask about cards and partners. An unknown id answers with the values of an empty row.
class MyDataSup {
public:
    static List<int> GetCardIdList();

    // 0 when there are no cards.
    static int GetCardMinID();
    static int GetCardMaxID();

    static std::string GetCardName(int id) { return Cards().GetBaseCardData(id).name; }
    static std::string GetCardIconName(int id) { return Cards().GetBaseCardData(id).cardIcon; }
    static std::string GetCardInfo(int id) { return Cards().GetBaseCardData(id).cardInfo; }
    static int GetCardLevel(int id) { return Cards().GetBaseCardData(id).cardLevel; }
    static List<CardDataManager::CardRward> GetCardRewardData(int id) { return Cards().GetCardRewardData(id); }
    static CardData GetCardData(int id) { return {id, Cards().IsGetThisCard(id), Cards().IsGetCardReward(id)}; }
    static void SetGetCard(int id) { Cards().SetGetCard(id); }
    static void SetGetCardReward(int id) { Cards().SetGetCardReward(id); }
    static std::optional<UDataCard> GetCardInGameDone() { return Cards().GetCard(); }
    static int GetNotRewardCard() { return Cards().GetNotRewardCard(); }

    static List<int> GetPartnerIDList();
    static bool IsGetThisPartenr(int id);
    static std::string GatPartnerName(int id) { return PartnerRow(id).name; }
    static std::string GetPatnerIcon(int id) { return PartnerRow(id).partnerIcon; }
    static std::string GetPartnerMod(int id) { return PartnerRow(id).modName; }
    static int GetPartnerCoinInTime(int id) { return PartnerRow(id).getCoinCount; }
    static int GetPatnerCoinLimit(int id) { return PartnerRow(id).getCoinLimit; }
    static void SetGetPartner(int id);
    static void SetPartnerGetCoinTime(int id) { Partners().SetPartnerGetCoinTime(id); }
    static TimeSpan GetPartnerTimeReduce(int id) { return Partners().GetPartnerTimeReduce(id); }
    static DateTime GetPartnerTime(int id) { return Partners().GetPartnerTime(id); }

    /// A screen's copy of a partner's timer start, or the stored start again when the clock has been put back behind
    /// the copy while the screen was shown, as it would be behind the stored one.
    static DateTime KeptPartnerTime(int id, DateTime kept, DateTime now) {
        return kept > now ? GetPartnerTime(id) : kept;
    }

private:
    static CardDataManager& Cards() { return *CardDataManager::self(); }
    static PartnerDataManager& Partners() { return *PartnerDataManager::self(); }
    static UDataPartner PartnerRow(int id);
};
