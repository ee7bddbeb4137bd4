/*
 * Refills the energy item by comparing a stored start time with the wall clock. OnCreate gives the
 * first full stock, Start loads the stored period, and Update runs updateEnargyTime about once a
 * second to credit whole periods. Spending and adding energy start or stop the same period and
 * save it. Only the start time and the running flag are stored; subTime is worked out from them.
 */
#include "state/EnargyMgr.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(EnargyMgr, Component, FIELDS(MAX_NUM, REVECT_TIME), STATE(self, subTime, startEnargyTime, beEnaryTime),
         CALLS(updateEnargy, AddEnargy, getSubTime));

namespace {

constexpr float kTickSeconds = 1;
constexpr const char* kFirstFillKey = "beFirst";
constexpr const char* kPeriodStartKey = "startEnargyTime";
constexpr const char* kIsRunningKey = "beEnaryTime";

}  // namespace

void EnargyMgr::OnLoaded(const Json& source) {
    // REVECT_TIME is a divisor in updateEnargyTime, and a MAX_NUM of 0 would make the stock count
    // as full from the start.
    if (MAX_NUM <= 0 || REVECT_TIME <= 0) {
        source.Fail("MAX_NUM and REVECT_TIME must be above 0");
    }
}

void EnargyMgr::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
    LItemManager& items = LItemManager::Instance();
    // The key is set only once the item exists, so a start without the item list leaves the first
    // fill for a later one.
    if (Store::GetInt(kFirstFillKey) == 0 && items.GetItem(ItemID::Physical)) {
        items.SetItemCount(ItemID::Physical, MAX_NUM);
        Store::SetInt(kFirstFillKey, 1);
    }
}

void EnargyMgr::Start() {
    getEnargyData();
}

void EnargyMgr::Update() {
    if (Tool::time >= updateTm) {
        updateTm = Tool::time + kTickSeconds;
        updateEnargyTime();
    }
}

bool EnargyMgr::IsFull() const {
    return LItemManager::Instance().CountOf(ItemID::Physical) >= MAX_NUM;
}

void EnargyMgr::StartPeriod() {
    beEnaryTime = true;
    startEnargyTime = DateTime::Now().ToString();
}

void EnargyMgr::updateEnargyTime() {
    LItemManager& items = LItemManager::Instance();
    // Without the item list the time that has passed is kept for a later start.
    if (IsFull() || !items.GetItem(ItemID::Physical)) {
        return;
    }
    // A running flag with an unreadable start time begins a new period, because the parse below
    // needs a valid value.
    if (!beEnaryTime || !DateTime::Parse(startEnargyTime)) {
        StartPeriod();
        saveEnargyData();
    }
    const DateTime start = DateTime::Parse(startEnargyTime).value();
    const std::int64_t elapsed = (DateTime::Now() - start).Ticks() / TimeSpan::kTicksPerSecond;
    const std::int64_t periods = std::max<std::int64_t>(elapsed / REVECT_TIME, 0);
    const std::int64_t credited = periods * REVECT_TIME;
    // With REVECT_TIME 300 and 725 seconds elapsed, 2 periods credit 600 seconds and leave 300 +
    // 600 - 725 = 175 to wait. If the clock was set back, elapsed is negative, periods stays 0 and
    // the wait grows beyond one period.
    subTime = static_cast<int>(std::min<std::int64_t>(REVECT_TIME + credited - elapsed, kMaxInt));
    if (periods == 0) {
        return;
    }
    const int missing = MAX_NUM - items.CountOf(ItemID::Physical);
    // Capped at what is missing, so a long absence fills the stock but does not overfill it.
    items.AddItem(ItemID::Physical, static_cast<int>(std::min<std::int64_t>(periods, missing)));
    if (IsFull()) {
        beEnaryTime = false;
    } else {
        // Moves the start by the credited time only, not to now, so the 125 seconds left over in
        // the example still count.
        startEnargyTime = (start + TimeSpan(credited * TimeSpan::kTicksPerSecond)).ToString();
    }
    saveEnargyData();
}

bool EnargyMgr::updateEnargy(int num) {
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Physical, 1);
    if (!LItemManager::Instance().UseItem(ItemID::Physical, num, reason)) {
        return false;
    }
    // A period already under way goes on; restarting it at each spending would lose the time
    // waited so far.
    if (!beEnaryTime) {
        StartPeriod();
    }
    saveEnargyData();
    return true;
}

void EnargyMgr::AddEnargy(int num) {
    LItemManager::Instance().AddItem(ItemID::Physical, num);
    if (IsFull()) {
        beEnaryTime = false;
        // The countdown is cleared here because updateEnargyTime returns early while the stock is
        // full.
        subTime = 0;
    } else if (!beEnaryTime) {
        StartPeriod();
    }
    saveEnargyData();
}

std::string EnargyMgr::getSubTime() const {
    // Minutes do not roll over into hours: 3725 seconds gives "62:05".
    return fmt::format("{:02}:{:02}", subTime / 60, subTime % 60);
}

void EnargyMgr::getEnargyData() {
    startEnargyTime = Store::GetString(kPeriodStartKey);
    beEnaryTime = Store::GetString(kIsRunningKey) == "1";
}

// Static, so it reaches the fields through `self`, which OnCreate must have set.
void EnargyMgr::saveEnargyData() {
    Store::SetString(kPeriodStartKey, self->startEnargyTime);
    Store::SetString(kIsRunningKey, self->beEnaryTime ? "1" : "0");
}
