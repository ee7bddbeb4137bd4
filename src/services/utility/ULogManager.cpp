/*
 * Answers LLogSender's questions from the utility library's own facade, payment runner, charge
 * table and game bridge. The facade and the runner are looked up on each call and may be absent.
 */
#include "services/utility/ULogManager.h"

#include "services/utility/UDataSupport.h"
#include "services/utility/UPayment.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"

bool ULogManager::IsOnline() const {
    // No facade counts as offline.
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel && tarvel->IsHaveInternet();
}

int ULogManager::CurrentLevel() const {
    return USDKUtils::UCommon::GetGameLevel(false);
}

int ULogManager::TopLevel() const {
    return USDKUtils::UCommon::GetGameLevel(true);
}

void ULogManager::AskLogFlags(TextCallback onFlags) {
    // Without a facade nothing is asked and onFlags is dropped uncalled.
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->initLogFlag(std::move(onFlags));
    }
}

void ULogManager::ListenToPayments(LPayment::PayEvent::Listener listener) {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    // Both must exist by now, or the listener is dropped; this method does not try again.
    if (const Ref<UPayment> runner = UPayment::Instance(); runner && tarvel) {
        runner->AddOnPayEvent(*tarvel, std::move(listener));
    }
}

std::string ULogManager::ItemName(int itemId) const {
    return UInnerDataManager::GetItemName(itemId);
}

std::optional<float> ULogManager::ChargeMoney(int chargeId) const {
    const UChargeItem* charge = UPaymentConfigManager::GetCharge(chargeId);
    // An unknown charge gives no value, which keeps it apart from a price of 0.
    return charge ? std::optional(charge->money) : std::nullopt;
}
