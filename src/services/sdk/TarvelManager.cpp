/*
 * Gives the game's menus one shared object through which they reach LTarvel, and holds the
 * switches that decide what those menus offer. The switches are filled in two steps, server
 * parameters first and then the channel's and the developer's overrides, which must come second to
 * win. Answers from LTarvel may arrive when no main menu exists, so the callbacks check
 * PanelMainMenu::self before touching it. Reward texts end in GrantItems, which hands the
 * well-formed entries to Data.
 */
#include "services/sdk/TarvelManager.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/UiMgr.h"
#include "menus/main/PanelMainMenu.h"
#include "services/bridge/ServerAnswer.h"
#include "services/channels/LChannelID.h"
#include "services/pay/Payment.h"
#include "services/rank/LRank.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"
#include "shop/gifts/ShowGiftBox.h"
#include "state/Data.h"
#include "state/items/LItemManager.h"

RECORD(TarvelManager, INSTANCE(GetInstance),
       STATE(dataTime, ShowBtUI, bePopRole, RandomControl, beStationBuy, beRepairBtn, beShowVipGet, isCU_2000000,
             isShowCostConfirm, ShowBigGold, isCanShow001, areMenuSwitchesTaken),
       CALL_AS("GetCDKey", [](const std::string& cdKey) { TarvelManager::GetInstance().GetCDKey(cdKey); }),
       CALL_AS("OpenKefu", [] { TarvelManager::GetInstance().OpenKefu(); }),
       CALL_AS("ShowServerControl", [] { TarvelManager::GetInstance().ShowServerControl(); }),
       CALL_AS("ShowMailAbout", [] { TarvelManager::GetInstance().ShowMailAbout(); }));

namespace {

// LTarvel must already exist when a forwarding method is called, as its instance is dereferenced
// here.
LTarvel& Sdk() {
    return *LTarvel::Instance();
}

}  // namespace

TarvelManager& TarvelManager::GetInstance() {
    static TarvelManager instance;
    return instance;
}

// With GeneralControl off, the switches read here keep the values they had. With it on, a
// parameter that the server leaves out takes the fallback given here, so bePopRole drops from its
// initial true to false. RandomControl and beStationBuy are not read here.
void TarvelManager::ShowServerControl() {
    if (LBaseData::GetServerParamB("GeneralControl", false)) {
        ShowBtUI = LBaseData::GetServerParamB("ShowBtUI", false);
        isShowCostConfirm = LBaseData::GetServerParamB("isShowCostConfirm", true);
        bePopRole = LBaseData::GetServerParamB("bePopRole", false);
        ShowBigGold = LBaseData::GetServerParamB("ShowBigGold", false);
        dataTime = LBaseData::GetServerParamS("datetime", "");
        beRepairBtn = LBaseData::GetServerParamB("beRepairBtn", false);
        beShowVipGet = LBaseData::GetServerParamB("beShowVipGet", true);
        ShowGiftBox::GetShowGiftBoxData(LBaseData::GetServerParamS("ShowGiftsbox", ""));
    }
    // Stands outside the condition because it depends on the card and the channel, not on
    // GeneralControl.
    isCanShow001 = GetIsCanShow001();
}

// Later steps win. On channel 2000000 the first step turns the seven offers off, yet a set
// popUpPayment turns them on again, and beShowVipGet with them; isCU_2000000 is left as it was.
void TarvelManager::initPusePaymentData() {
    if (JudgeChannel()) {
        SetOffers(false);
    }
    if (LChannelID::IsCU()) {
        beShowVipGet = false;
        isCU_2000000 = true;
    }
    if (InitSet::self && InitSet::self->popUpPayment) {
        SetOffers(true);
        beShowVipGet = true;
    }
}

void TarvelManager::TakeMenuSwitches() {
    // The flag is raised before the work, so a second call does nothing. A later ShowServerControl
    // on its own can replace the overrides, which then need initPusePaymentData again.
    if (!std::exchange(areMenuSwitchesTaken, true)) {
        ShowServerControl();
        initPusePaymentData();
    }
}

void TarvelManager::SetOffers(bool on) {
    // The list holds the members' addresses, so the loop writes to the fields themselves.
    // beShowVipGet is left out and set separately.
    for (bool* offer :
         {&ShowBtUI, &isShowCostConfirm, &beRepairBtn, &bePopRole, &ShowBigGold, &RandomControl, &beStationBuy}) {
        *offer = on;
    }
}

bool TarvelManager::GetIsHaveInternet() const {
    return Sdk().IsHaveInternet();
}

std::string TarvelManager::GetChannelId() const {
    return Sdk().getChannelID();
}

bool TarvelManager::JudgeChannel() const {
    return LChannelID::IsOneOf({"1000000", "2000000", "0002160", "0001582"});
}

bool TarvelManager::IsForceValidateUIChannel() const {
    return LTarvel::IsForceValidateUIChannel() || LChannelID::IsOperators();
}

bool TarvelManager::GetIsShowBanHao() const {
    return Payment::GetInstance().GetIsCUCard() || LChannelID::IsCU();
}

bool TarvelManager::GetIsCanShow001() const {
    // A CM card is required. On the channels of JudgeChannel it is not enough, as the build must
    // also be CM or CMMM; elsewhere the card alone decides.
    return Payment::GetInstance().GetIsCMCard() && (!JudgeChannel() || LChannelID::IsCM() || LChannelID::IsCMMM());
}

std::string TarvelManager::GetUID() const {
    return Sdk().UID();
}

std::string TarvelManager::GetNickName() const {
    return Sdk().NickName();
}

void TarvelManager::UpdateNickName(const std::string& nickName) const {
    Sdk().UpdateNickName(nickName, "123456789", [](bool succeeded, const std::string& answer) {
        Log::Info("服务器返回数据 ： {}", answer);
        if (!succeeded) {
            Log::Error("昵称修改失败");
        }
    });
}

bool TarvelManager::IsNicknameMofifed() const {
    return LTarvel::IsNicknameMofifed();
}

void TarvelManager::ShowAboutChannel() {
    // Drops the listener of an earlier call first, so that repeated calls do not handle one login
    // several times.
    LTarvel::OnChannelLoginListener.Remove(loginListener);
    loginListener = LTarvel::OnChannelLoginListener.Add([this](bool) { LoginQHSuccess(); });
}

void TarvelManager::LoginQHSuccess() const {
    Data::self->beLogin360 = true;
    if (PanelMainMenu::self) {
        PanelMainMenu::self->btn360TF->Hide();
    }
    Data::self->SetSaveData();
}

void TarvelManager::OpenKefu() const {
    Sdk().OpenKefu();
}

void TarvelManager::GetAdPage() const {
    Sdk().GetAdPage();
}

void TarvelManager::OpenWebPage() const {
    Sdk().OpenWebPage("", "");
}

void TarvelManager::ShowMailAbout() const {
    Sdk().ShowMailDialog("normal");
}

void TarvelManager::SetMailCountListener() const {
    Sdk().SetMailCountListener([](int count) {
        if (PanelMainMenu::self) {
            PanelMainMenu::self->showEmailNum(count);
        }
    });
}

void TarvelManager::ShowActivityPage() const {
    if (!Sdk().ShowActivityPage(false)) {
        UiMgr::Toast(Sdk().NoActivityTip());
    }
}

void TarvelManager::ShowInitAdBuyPosition() const {
    Sdk().ShowInitAdBuyPosition(1);
}

void TarvelManager::ShowSDKRank() const {
    Sdk().ShowSDKRank("0");
}

void TarvelManager::GetCDKey(const std::string& cdKey) const {
    Sdk().GetCDKeyData(cdKey, [this](bool succeeded, const std::string&) {
        // A failure without network is not blamed on the code, so no toast appears then. The panel
        // closes only on success and otherwise stays open for another try.
        if (!succeeded && GetIsHaveInternet()) {
            UiMgr::Toast("兑换码错误");
        }
        if (succeeded && PanelMainMenu::self && PanelMainMenu::self->cdKeyPanel) {
            PanelMainMenu::self->cdKeyPanel->Hide();
        }
    });
}

void TarvelManager::giveUserReward(const std::string& value) const {
    addUserItem(value);
    Log::Info("客户端giveUserReward = {}", value);
    UiMgr::Toast("giveUserReward:" + value);
}

void TarvelManager::addUserItem(const std::string& value) const {
    const ServerAnswer answer(value);
    if (answer.Succeeded()) {
        GrantItems(answer.Texts("data"));
    }
}

std::string TarvelManager::addData(const List<std::string>& data) const {
    return Data::self->ShowKeyAchieve(data);
}

void TarvelManager::GrantItems(const List<std::string>& entries) const {
    for (const std::string& entry : entries) {
        const List<std::string> fields = Split(entry, "_");
        // An entry needs at least three fields, a first field of 1 and numbers in the next two:
        // 1_2_500 is granted, while 2_2_500, 1_2 and 1_x_500 are skipped without stopping the
        // rest.
        if (fields.Count() >= 3 && fields[0] == "1" && ParseInt(fields[1]) && ParseInt(fields[2])) {
            addData(fields);
        }
    }
}

void TarvelManager::discount(const std::string& value) const {
    const ServerAnswer offer(value);
    if (const std::optional<int> chargeId = offer.Int("chargeId")) {
        // The rewards are kept in the callback because offer is gone once this method returns, and
        // they are granted only on 计费成功. A text such as 1_2_500,1_3_1 splits into two entries. An
        // offer without a chargeId buys nothing.
        Payment::GetInstance().CallChargeId(*chargeId, 1, [this, rewards = offer.Text("data")](PayResultCode code) {
            if (code == PayResultCode::计费成功) {
                GrantItems(Split(rewards, ","));
            }
        });
    }
}

void TarvelManager::GotRankData() const {
    LRank::GetGameRank([](const LRankData& data) {
        Log::Info("距离活动结束还剩时间:{}", data.overTime);
        Log::Info("玩家总数 : {}", data.userCount);
        Log::Info("奖励图片 : {}", data.imageUrl);
        Log::Info("当前玩家信息 : ");
        data.mSelf.LogShow();
        Log::Info("排行榜数据 : ");
        for (const LRankUser& user : data.rankUsers) {
            user.LogShow();
        }
    });
}

void TarvelManager::GameArchive() const {
    Sdk().GameArchive(LItemManager::Instance().GetItemDataString(),
                      [](bool, const std::string& answer) { Log::Info("服务器返回数据:{}", answer); });
}

void TarvelManager::CallCommonMethod() const {
    Sdk().CallCommonMethod("addRankDataT", {{"data", ""}},
                           [](const std::string& answer) { Log::Info("通用接口回调数据 = {}", answer); });
}
