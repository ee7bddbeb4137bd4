// The local store, behind the payment class. It hands out whatever is confirmed, and takes no money for it.

#include "engine/content/Content.h"
#include "engine/platform/Application.h"
#include "engine/render/sprites/Sprite.h"
#include "host/HostSheet.h"
#include "host/LocalHost.h"
#include "services/bridge/JavaClass.h"
#include "services/pay/PayResult.h"
#include "services/pay/PaymentConfig.h"
#include "state/items/LItemManager.h"

namespace {

constexpr const char* kPaymentReceiver = "JavaInterface";
constexpr const char* kMissedOrderReceiver = "FailPayManager";
constexpr const char* kTelecom = "CT";
constexpr const char* kMobile = "CM";

/// A desktop has no phone card, so no operator offers its subscriptions or asks for its notices. The setting
/// "simCard" of the host ("CU", "CM" or "CT") puts one in.
std::string SimCard() {
    const Json card = LocalHost::Setting("simCard");
    return card.IsNull() ? std::string() : card.AsString();
}

std::string PictureOf(int chargeId) {
    for (const LItem& item : LItemManager::Instance().getItems()) {
        const LPayItem* option = PaymentConfig::GetPayConfigItem(item.itemId, DealPayReason::购买);
        if (option && option->chargeId == chargeId && Sprite::Exists(item.spriteName)) {
            return item.spriteName;
        }
    }
    return "icons/gift";
}

void AnswerCharge(bool isConfirmed) {
    if (isConfirmed) {
        LocalHost::Reply("doCharge", kPaymentReceiver, "handleResult",
                         std::to_string(LPaymentResultCode::PAYMENT_SUCCESS));
    } else {
        Java::Send(kPaymentReceiver, "handleResult", std::to_string(LPaymentResultCode::PAYMENT_CANCEL));
    }
}

void AskPlayer(int chargeId) {
    const LChargeItem* charge = PaymentConfig::GetCharge(chargeId);
    const Json arguments = Json::MakeObject({
        {"goods", charge ? charge->desc : "游戏道具"},
        {"picture", PictureOf(chargeId)},
    });
    HostSheet::Open("host/purchase", arguments, AnswerCharge);
}

/// As a phone's store asks before it ends the game.
void AskToQuit(const LocalHost& host) {
    if (!host.ShowsSheets()) {
        Application::Quit();
    } else if (!HostSheet::IsOpen()) {
        HostSheet::Open("host/exit", Json::MakeObject(), [](bool isConfirmed) {
            if (isConfirmed) {
                Application::Quit();
            }
        });
    }
}

/// Once in a run, and only if the settings name some.
void ReportMissedOrders(bool& areReported) {
    if (!std::exchange(areReported, true) && LocalHost::Setting("answers").Has("checkOrderid")) {
        LocalHost::Reply("checkOrderid", kMissedOrderReceiver, "MissionOrders", "");
    }
}

void AddStore(LocalHost& host) {
    const char* store = JavaNames::kPayment;
    host.On(store, "doCharge", [&host](const JavaCall& call) {
        if (host.ShowsSheets()) {
            AskPlayer(LocalHost::Argument<int>(call, 0));
        } else {
            AnswerCharge(true);
        }
    });

    // Not as early as onCreate: the saved game is read when the main menu sets up the operator.
    const auto report = [areReported = std::make_shared<bool>()](const JavaCall&) { ReportMissedOrders(*areReported); };
    host.On(store, "initOperator", report);
    host.On(store, "checkOrderid", report);

    host.On(store, "exitGame", [&host](const JavaCall&) { AskToQuit(host); });
    host.Serve(store, "getaboutstr", [](const JavaCall&) { return Content::Table("host/about").value_or(""); });
    host.Serve(store, "gethelpstr", [](const JavaCall&) { return Content::Table("host/help").value_or(""); });
    host.Returns(store, "haveMoreGame", false);
    host.Returns(store, "isMusicon", true);
    host.Serve(store, "getPcardType", [](const JavaCall&) { return SimCard(); });
    host.Serve(store, "isCT", [](const JavaCall&) { return SimCard() == kTelecom; });
    host.Serve(store, "isCMuser", [](const JavaCall&) { return SimCard() == kMobile; });
    host.Returns(store, "getMonthlyStatus", false);
    host.Returns(store, "getBwcCode", std::string("0"));
    host.Returns(store, "getPayType", std::string());
}

const HostService kStore(AddStore);

}  // namespace
