// LPayment: what the player may be offered, or asked, before a charge.

#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"

namespace {

/// Both ends are included.
struct PriceRange {
    float lower = 0;
    float upper = 0;
};

/// "6,10", or one number for both ends.
PriceRange MonthGiftPriceRange() {
    // The full-width comma is accepted too. "8" gives 8 to 8, and an end that is no number counts
    // as 0.
    const std::string text = LBaseData::GetServerParamS("monthGiftPriceRange", "");
    const List<std::string> ends = Split(Replace(text, "，", ","), ",");
    return {ParseFloat(ends[0]).value_or(0), ParseFloat(ends[ends.Count() > 1 ? 1 : 0]).value_or(0)};
}

int MonthGiftChargeId() {
    return LMonthGiftManager::GetMonthGiftChargeId(LMonthGiftManager::MonthGiftType(), LMonthGiftManager::kCurrentTier);
}

/// Empty if the card can be offered.
std::string WhyNoMonthGift(float money) {
    // The first obstacle found is the one reported. The order runs from missing setup, through the
    // card being unavailable or already bought, to the price, which alone depends on `money`.
    if (!LMonthGiftManager::IsInitialized()) {
        return "没有调用包月初始化逻辑 MonthGiftManager.Initialize";
    }
    if (!LMonthGiftManager::GetHasMonthGift()) {
        if (LMonthGiftManager::MonthGiftType() == MonthGiftTypeEnum::无) {
            return "当前包没有包月礼包";
        }
        return MonthGiftChargeId() <= 0 ? "没有设置包月礼包计费点ID:MonthGiftManager.SetMonthGiftChargeId"
                                        : "服务器没有控制开启";
    }
    if (LMonthGiftManager::GetIsMonthGiftHasBuy()) {
        return "包月礼包已经超过购买了";
    }
    if (const int chargeId = MonthGiftChargeId(); !LPaymentConfigManager::GetCharge(chargeId)) {
        return fmt::format("配置表没有配置包月计费点Id:{}", chargeId);
    }
    const PriceRange range = MonthGiftPriceRange();
    // With "6,10" a purchase of 6 or 10 qualifies and one of 12 does not.
    if (range.lower <= money && money <= range.upper) {
        return "";
    }
    return fmt::format("价格不在{} - {} 之间，不需要展示包月礼包", range.lower, range.upper);
}

/// One that carries only the id, if the configuration lacks it.
LChargeItem ChargePoint(int chargeId) {
    const LChargeItem* configured = LPaymentConfigManager::GetCharge(chargeId);
    LChargeItem charge = configured ? *configured : LChargeItem();
    // Set in both cases, so an unconfigured point still names the right id, though its money is 0
    // and its text empty.
    charge.cId = chargeId;
    return charge;
}

void ConfirmOriCharge(const LChargeItem& config, ChoiceCallback callback) {
    LMonthGiftManager::CallBuyOriChargeConfirm(LMonthGiftManager::MonthGiftType(), config,
                                               ChargePoint(MonthGiftChargeId()), std::move(callback));
}

}  // namespace

ChoiceCallback LPayment::Question(ChoiceCallback onAnswer) {
    // The question remembers the step at which it was asked. If that was 4, the first answer
    // raises it to 5, and a second answer, or one to another question asked at 4, does nothing.
    // The step is raised before `onAnswer` runs, so that a question asked inside it remembers the
    // new step and can still be answered.
    return Guarded([this, askedAt = step, onAnswer](bool isYes) {
        if (step == askedAt) {
            ++step;
            onAnswer(isYes);
        }
    });
}

ChoiceCallback LPayment::ChargeIfAccepted(int chargeId) {
    return Question([this, chargeId](bool isAccepted) {
        if (isAccepted) {
            Charge(chargeId);
        } else {
            Fail();
        }
    });
}

bool LPayment::IsNeedShowMonthGiftUI(float money) {
    const std::string refusal = WhyNoMonthGift(money);
    PrintOnTest(refusal.empty() ? "可以开启包月礼包逻辑" : refusal);
    return refusal.empty();
}

void LPayment::ShowMonthGiftUI(const LChargeItem& config, int pageId) {
    // Holds a copy of `config`, because the answer may come after the caller's charge point is
    // gone.
    const auto answered = [this, config](bool takesCard) {
        if (takesCard) {
            BuyMonthGiftInstead(config);
        } else {
            ContinueWithoutMonthGift(config);
        }
    };
    LMonthGiftManager::CallGameMonthUI({
        .chargeId = config.cId,
        .isGiftCharge = config.isGift,
        .title = config.desc,
        .monthPriceType = LMonthGiftManager::MonthGiftPriceUse(),
        .pageId = pageId,
        .param = config.param,
        .giftType = LMonthGiftManager::MonthGiftType(),
        .OnPlayerCallback = Question(answered),
    });
}

void LPayment::BuyMonthGiftInstead(const LChargeItem& config) {
    // The card is bought through a purchase of its own, so the runner is freed first. `pending`
    // keeps a copy of the waiting purchase, since `current` may be replaced meanwhile.
    isPaying = false;
    LMonthGiftManager::OnBuyMonthGiftButtonClick(Guarded([this, config, pending = current](bool result, bool isBuy) {
        if (result && isBuy) {
            // The card's own purchase has counted the money; the pending item comes free with it.
            Grant(pending);
            // Reports the charge id last sent to the SDK, not the id of the pending item.
            Answer(pending, true, paySDK->curChargeId);
        } else if (Begin(pending)) {
            // Without the card, the item goes on only if Begin takes the purchase up again.
            ContinueWithoutMonthGift(config);
        }
    }));
}

// Ordinary players are asked to confirm the original charge. For special users a gift charge
// fails, and any other goes to the listener's offer; if that is not needed or not shown, the
// charge starts at once.
void LPayment::ContinueWithoutMonthGift(const LChargeItem& config) {
    Debug("l continue");
    if (!paySDK->IsSpecialUser()) {
        ConfirmOriCharge(config, ChargeIfAccepted(config.cId));
    } else if (config.isGift) {
        Fail();
    } else if (!IsNeedShowChargeGiftUI(config.isGift) || !ShowChargeGiftUI(config)) {
        Charge(config.cId);
    }
}

void LPayment::CancelGiftMonthPage(int itemId, int count, PayCallback callback, const Reason& logData) {
    const LPayItem* option = LPaymentConfigManager::GetPayConfigItem(itemId, count, DealPayReason::购买, false);
    if (!option) {
        AnswerNoPrice(callback, itemId, count, DealPayReason::购买);
        return;
    }
    const auto answered = Guarded([=, this, chargeId = option->chargeId](bool isAccepted) {
        if (isAccepted) {
            // Both checks are off, so the player is not asked to confirm again or offered the card
            // a second time.
            StartPayment(itemId, count, DealPayReason::购买, false, callback, logData, false);
        } else {
            isPaying = false;
            AnswerDeclined(callback, chargeId);
        }
    });
    // Special users are not asked; the purchase counts as declined.
    if (paySDK->IsSpecialUser()) {
        answered(false);
    } else {
        ConfirmOriCharge(ChargePoint(option->chargeId), answered);
    }
}

bool LPayment::IsNeedShowChargeGiftUI(bool isGiftCharge) {
    return !isGiftCharge && paySDK->IsSpecialUser() && !IsForceValidateChannel();
}

bool LPayment::ShowChargeGiftUI(const LChargeItem& config) {
    const std::string message = fmt::format("点击即为二次确认,花费{}元购买{}", config.money, config.desc);
    // False without a listener or when it shows nothing, and the caller must then charge by
    // itself. Once the offer is shown, its answer decides, so charging as well would be wrong.
    return mPayListener && mPayListener->OnShowGift(config.cId, config.desc, message, ChargeIfAccepted(config.cId));
}

// Needs a listener to be set. Both questions are asked at the same step, so answering one voids
// the other. `isGet` goes first: (false, true) completes the purchase without a charge, (true,
// false) charges, and (false, false) fails.
void LPayment::TellListener(int chargeId) {
    const ChoiceCallback goOn = ChargeIfAccepted(chargeId);
    const ChoiceCallback giveFree = Question([this](bool) { Complete(LPaymentResultCode::PAYMENT_SUCCESS); });
    mPayListener->OnStart(chargeId, [=](bool isContinue, bool isGet) { (isGet ? giveFree : goOn)(isContinue); });
}
