/*
 * Reads the start-up switches from the settings and applies the ones that act at once. OnCreate
 * publishes the component, fills its fields and sets the frame rate, the SDK hook and the log
 * flags; Start then handles the gift and store switches. Other code reads the remaining switches
 * through `self`.
 */
#include "flow/boot/InitSet.h"

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "services/pay/DefaultSDKInfImpl.h"
#include "services/sdk/LTarvel.h"
#include "shop/gifts/ShowGiftBox.h"

ENUM(BuildChannnel, Nomal, QH_360, BaiDu, UUC, MiGu);
REGISTER(InitSet, Component,
         FIELDS(beClearAllData, beCancleTeach, beCancleDialog, passAllChapter, popUpPayment, beUnTryRole, showGift,
                showGiftStr, BeDisappearLottery, buildChannel, SetChapterI, beCheckCD, cdKey, LimitLuckNum,
                isAllowNormal, isAllowError, isAllowWarning, isDemo),
         STATE(self));

namespace {

constexpr const char* kSection = "startUp";

void ReadSwitches(InitSet& switches, const Json& json) {
    json.Members();  // a bare value would set the first switch, which empties the store
    ClassInfo::Of(typeid(InitSet)).ReadFields(&switches, json, nullptr);
}

// Reads the section into a throwaway InitSet, so a check of the settings leaves the live switches
// alone.
const SettingsSection kStartUpSection(kSection, [](const Json& json) {
    InitSet trial;
    ReadSwitches(trial, json);
});

}  // namespace

void InitSet::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    // Has to come before InitDebugParm, which copies the log switches to WDebug once; later
    // changes to these fields do not reach it.
    ReadSwitches(*this, Settings::Section(kSection));
    Time::SetTargetFrameRate(Time::kFrameRate);
    // The implementation is made inside the callback, so it does not exist until LTarvel runs
    // that.
    LTarvel::AddOnInit([] { LTarvel::Instance()->RegisterSDKInf(std::make_shared<DefaultSDKInfImpl>()); });
    InitDebugParm();
}

void InitSet::Start() {
    if (showGift) {
        ShowGiftBox::GetShowGiftBoxData(showGiftStr);
    }
    if (beClearAllData) {
        Store::DeleteAll();
    }
}

void InitSet::InitDebugParm() const {
    WDebug::AllowLog = isAllowNormal;
    WDebug::AllowLogError = isAllowError;
    WDebug::AllowLogWarning = isAllowWarning;
}
