/*
 * Keeps one partner's earning timer, shows the coin badge once a minute is full and pays on
 * collection. curTime is a local copy of the stored start: Start loads it, each frame passes it
 * through KeptPartnerTime, and CollectCoin reloads it after paying. InitPartnerData must set the
 * id before Start, which looks the timer up by it.
 */
#include "menus/collection/Partner.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "state/collection/MyDataSup.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(Partner, Component, FIELDS(partnerCreatPos, showCoinObj), STATE(curPartnerID));

void Partner::InitPartnerData(int partID) {
    curPartnerID = partID;
    Owner().SetLocalPosition(partnerCreatPos);
    Owner().SetLocalScale(1);
    Owner().SetLocalRotation(kNoRotation);
}

void Partner::Start() {
    curTime = MyDataSup::GetPartnerTime(curPartnerID);
}

void Partner::CheckShowCoin() {
    curTime = MyDataSup::KeptPartnerTime(curPartnerID, curTime, DateTime::Now());
    showCoinObj->SetActive(IsCanClick());
}

bool Partner::IsCanClick() const {
    return (DateTime::Now() - curTime).TotalMinutes() >= 1;
}

int Partner::SecondsToCoins() const {
    constexpr double kSecondsPerMinute = 60;
    const double waited = (DateTime::Now() - curTime).TotalSeconds();
    // After 42.3 seconds 17.7 are left, which is given as 18. The clamp keeps the result within 0
    // to 60, even if the clock was set back.
    return static_cast<int>(std::clamp(std::ceil(kSecondsPerMinute - waited), 0.0, kSecondsPerMinute));
}

void Partner::CollectCoin() {
    showCoinObj->Hide();
    // A missing timer dates from year 1, so the product needs 64 bits.
    const int64_t minutes = MyDataSup::GetPartnerTimeReduce(curPartnerID).Ticks() / TimeSpan::kTicksPerMinute;
    // Whole minutes count: 150 seconds make 2, and anything under 60 leaves here with nothing paid
    // and the timer untouched.
    if (minutes <= 0) {
        WDebug::WLog("收集时间还未达到一分钟无法收集金币");
        return;
    }
    // Capped while still 64 bits wide, so the cast to int below sees no more than the limit.
    const int64_t coins = std::min<int64_t>(minutes * MyDataSup::GetPartnerCoinInTime(curPartnerID),
                                            MyDataSup::GetPatnerCoinLimit(curPartnerID));
    LItemManager::Instance().AddItem(Constants::COIN, static_cast<int>(coins));
    WDebug::WLog("总的分钟数：" + std::to_string(minutes));
    MyDataSup::SetPartnerGetCoinTime(curPartnerID);
    curTime = MyDataSup::GetPartnerTime(curPartnerID);
}
