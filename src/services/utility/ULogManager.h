#pragma once

#include "services/log/LLogSender.h"

/// The SDK copy's log sender: it asks the copy's facade, hears the copy's runner and reaches the game through the
/// game-data bridge. Spends are the game's to tell of, so it does not listen to the SDK layer's item store.
class ULogManager : public LLogSender {
private:
    bool IsOnline() const override;
    int CurrentLevel() const override;
    int TopLevel() const override;
    void AskLogFlags(TextCallback onFlags) override;
    void ListenToPayments(LPayment::PayEvent::Listener listener) override;
    void ListenToSpends() override {}
    std::string ItemName(int itemId) const override;
    std::optional<float> ChargeMoney(int chargeId) const override;
};
