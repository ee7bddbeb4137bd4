// UTarvel: the user, rewards, the discount purchase and the charge check, as the SDK copy has them.

#include "engine/core/Strings.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/bridge/PublisherSettings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/sdk/ServerReward.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/ULogData.h"
#include "services/utility/UPayment.h"
#include "services/utility/URank.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"

namespace {

/// The game, as the copy reaches it: through the game-data bridge, which may be missing. An item that the game
/// cannot name is not one of its items.
class CopyTarget : public ServerReward::Target {
public:
    // A missing bridge and an unknown item both come out as an empty name, and so as nullopt.
    // ItemCount and ItemLevel ask here first, so that an unknown item is not mistaken for one the
    // player has none of.
    std::optional<std::string> ItemName(int itemId) override {
        std::string name = UDataSupport::Instance ? UInnerDataManager::GetItemName(itemId) : "";
        return name.empty() ? std::nullopt : std::optional(std::move(name));
    }
    void AddItem(int itemId, int count) override { UInnerDataManager::ChangeItemCount(itemId, count); }
    void UpgradeItem(int itemId, int levels) override { UInnerDataManager::UpgradeItemLevel(itemId, levels); }
    int MaxLevel() override { return USDKUtils::UCommon::GetGameLevel(true); }

    // The bridge opens up to a level: all of them are -1, as the SDK layer asks.
    void OpenLevel(int count, LOpenLevelType type) override {
        // For the type that opens further levels, count is added to the current maximum: with a
        // maximum of 12 and a count of 3 the bridge is told 15. For the other types count is
        // itself the target and goes through unchanged, so -1 stays -1.
        const bool isFurther = type == LOpenLevelType::解锁后面关卡;
        UInnerDataManager::OpenLevel(isFurther ? UInnerDataManager::MaxLevel() + count : count);
    }

    std::optional<int> ItemCount(int itemId) override {
        return ItemName(itemId) ? std::optional(UInnerDataManager::GetItemCount(itemId)) : std::nullopt;
    }
    std::optional<int> ItemLevel(int itemId) override {
        return ItemName(itemId) ? std::optional(UInnerDataManager::GetItemLevel(itemId)) : std::nullopt;
    }
};

}  // namespace

void UTarvel::ShowTip(const std::string& tip) const {
    UPanelManager::Instance()->ShowTips(tip);
}

// The user

std::string UTarvel::UID() const {
    // The editor answers with the test id from the settings. Elsewhere Java is asked, and without
    // a Java class the caller gets a row of asterisks, so an empty check does not detect a missing
    // user.
    if (Branch::IsEditor()) {
        return PublisherSettings::Current().testUserId;
    }
    return mJavaClass ? mJavaClass.Ask<std::string>("getUid") : "******";
}

void UTarvel::UpdateNickNameOnPC(const std::string& nickName, const std::string& phoneNum) {
    Run(TestUpdateNickName(nickName, phoneNum));
}

Routine UTarvel::TestUpdateNickName(const std::string& nickName, const std::string& phoneNum) {
    return TestOnPC("/user/updateUser", "IsNameOK", {{"nickname", nickName}, {"phone", phoneNum}});
}

// Rewards and the discount purchase

void UTarvel::ParseReward(const List<std::string>& datas) {
    CopyTarget target;
    // Grant reaches the game through the target and returns the text for the tip. The target has
    // no fields of its own, so a fresh one for each reward loses nothing.
    ShowTip(ServerReward::Grant(datas, target));
}

void UTarvel::giveUserReward(const std::string& data) {
    VeskoLog::Log("giveUserReward:", data);
    // ReadRewardAnswer gets two ways back: one shows a tip, the other grants the entries through
    // ParseReward. The listeners are told only if it returns true, and they receive the raw answer
    // text, not the parsed entries.
    const auto grant = [this](const List<std::string>& entries) { ParseReward(entries); };
    if (SdkAnswers::ReadRewardAnswer(
            data, [this](const std::string& tip) { ShowTip(tip); }, grant)) {
        OnGotServerRewardData.Raise(data);
    }
}

void UTarvel::reduceUserItems(const std::string& value) {
    VeskoLog::Log("reduceUserItems:", value);
    // A value that cannot be read as a removal is dropped without a tip.
    const std::optional<ServerReward::Removal> removal = ServerReward::Removal::Read(value);
    if (!removal) {
        return;
    }
    // The bridge changes counts by a difference, so removing 3 is a change of -3. The tip is shown
    // only when the bridge reports that the change succeeded.
    if (UInnerDataManager::ChangeItemCount(removal->itemId, -removal->count)) {
        ShowTip(removal->Tip(UInnerDataManager::GetItemName(removal->itemId)));
    }
}

// Without the copy's runner nothing is bought, and nobody hears.
void UTarvel::BuyDiscount(int chargeId, std::function<void(bool isPaid)> onAnswer) {
    if (const Ref<UPayment> payment = UPayment::Instance()) {
        // onAnswer is copied into the callback because the payment may answer after this method
        // has returned. Guarded ties the callback to the life of this object, so a later answer
        // goes undelivered.
        const auto onPayResult = [onAnswer](const UPayResult& result, int, int) {
            OnDiscountPayResult(result, onAnswer);
        };
        payment->StartBuyCharge(chargeId, Guarded(onPayResult), nullptr,
                                ULogData::Get(LPayReason::购买物品, -1, -1, -2));
    }
}

void UTarvel::OnDiscountPayResult(const UPayResult& result, const std::function<void(bool isPaid)>& onAnswer) {
    // Called without a test, so whoever starts the purchase has to pass a function that is set.
    onAnswer(result.IsPaid());
}

bool UTarvel::CheckChargeValidate(const std::string& validateStr) {
    CopyTarget target;
    return ServerReward::AllowsCharge(validateStr, target);
}

void UTarvel::IsCanDoCharge(const std::string& data) {
    // The text holds three parts joined by "|": the rule to check, a value handed back unchanged,
    // and the name of the Java method that takes the answer. For example, "r|42|onChecked" calls
    // onChecked with "42" and the result for r. Parts after the third are ignored.
    const List<std::string> parts = Split(data, "|");
    if (!mJavaClass || parts.Count() < 3) {
        VeskoLog::Warning("Ignored a charge check: ", data);
        return;
    }
    try {
        mJavaClass.Call(parts[2], parts[1], CheckChargeValidate(parts[0]));
    } catch (const JavaError& error) {
        // A JavaError from the call is logged and goes no further than this method.
        VeskoLog::Error(error.what());
    }
}

// What the copy's requests tell of the game

void UTarvel::Debug(const std::string& line) const {
    VeskoLog::Log(line);
}

int UTarvel::HighestScore() const {
    return URank::highestScore;
}

int UTarvel::MaxGameLevel() const {
    // The same source as CopyTarget::MaxLevel, so requests and rewards work from the same level.
    return USDKUtils::UCommon::GetGameLevel(true);
}

std::string UTarvel::PackageData() const {
    return UInnerDataManager::PakcageData();
}
