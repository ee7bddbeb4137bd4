#pragma once

#include "engine/platform/DateTime.h"
#include "framework/base/Singletons.h"
#include "state/tables/UDataBase.h"

/// What is saved of one partner.
struct PartnerData {
    int partnerID = 0;
    bool isGetPartner = false;
};

/// The rescued animals and their coin timers. DataBaseManager fills its lists.
class PartnerDataManager : public WSingleMono<PartnerDataManager> {
public:
    static constexpr const char* SaveTimeKey = "PartnerTime";

    List<UDataPartner> basePartnerList;
    List<PartnerData> savePartnerList;

    // Null for an unknown id.
    const UDataPartner* GetBasePartnerData(int partnerID) const;
    PartnerData* GetSavePartner(int partnerID);

    /// Gives the partner, and starts its timer.
    void SetGetPartner(int partnerID);

    void SetPartnerGetCoinTime(int partnerID);

    /// When the timer started; year 1 when it never did. A start that lies ahead of the clock restarts the timer now.
    DateTime GetPartnerTime(int partnerID);
    TimeSpan GetPartnerTimeReduce(int partnerID) { return DateTime::Now() - GetPartnerTime(partnerID); }
};
