/*
 * Finds partners by id in two lists, the table rows and the saved records, and keeps a coin timer
 * for each through WTimeManager. SetGetPartner marks the record, has DataBaseManager store the
 * list and then starts the timer, which GetPartnerTime reads back later.
 */
#include "state/collection/PartnerDataManager.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "state/collection/DataBaseManager.h"
#include "state/storage/WTimeManager.h"

RECORD(PartnerData, FIELDS(partnerID, isGetPartner));
REGISTER(PartnerDataManager, Component, STATE(savePartnerList), CALLS(SetGetPartner));

const UDataPartner* PartnerDataManager::GetBasePartnerData(int partnerID) const {
    const auto found = std::ranges::find(basePartnerList, partnerID, &UDataPartner::id);
    return found == basePartnerList.end() ? nullptr : &*found;
}

// The pointer leads into savePartnerList itself, so a flag set through it is what SavePartnerData
// finds there.
PartnerData* PartnerDataManager::GetSavePartner(int partnerID) {
    const auto found = std::ranges::find(savePartnerList, partnerID, &PartnerData::partnerID);
    if (found == savePartnerList.end()) {
        WDebug::WLogError(fmt::format("没有获得当前ID的伙伴数据请检查:{}", partnerID));
        return nullptr;
    }
    return &*found;
}

void PartnerDataManager::SetGetPartner(int partnerID) {
    PartnerData* record = GetSavePartner(partnerID);
    if (!record) {
        return;
    }
    // Stopping here also protects the timer: a second gift of the same partner would otherwise
    // restart it and lose the time already run.
    if (record->isGetPartner) {
        WDebug::WLog("已获得无需重复获得");
        return;
    }
    record->isGetPartner = true;
    DataBaseManager::SavePartnerData();
    SetPartnerGetCoinTime(partnerID);
}

void PartnerDataManager::SetPartnerGetCoinTime(int partnerID) {
    const UDataPartner* partner = GetBasePartnerData(partnerID);
    if (GetSavePartner(partnerID) && partner) {
        // The key is built from the row's name, not its id, and GetPartnerTime builds the same
        // one. Renaming a partner in the table therefore loses its running timer.
        WTimeManager::SaveTime(partner->name + SaveTimeKey, DateTime::Now());
    }
}

DateTime PartnerDataManager::GetPartnerTime(int partnerID) {
    const UDataPartner* partner = GetBasePartnerData(partnerID);
    if (!partner) {
        return DateTime();
    }
    const std::string key = partner->name + SaveTimeKey;
    const DateTime start = WTimeManager::GetTime(key);
    if (start <= DateTime::Now()) {
        return start;
    }
    // The clock was put back: the partner would earn nothing until it came round again, so its timer starts over.
    WTimeManager::SaveTime(key, DateTime::Now());
    // Reads the entry back, so that the caller gets the same start that later calls will find.
    return WTimeManager::GetTime(key);
}
