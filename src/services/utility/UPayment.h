#pragma once

#include <optional>

#include "services/pay/LPayment.h"
#include "services/utility/ULogData.h"
#include "services/utility/UPayResult.h"

using UOnStartPayListener = LOnStartPayListener;

/// The SDK copy's purchase runner. It has no monthly card; it asks the game itself before it spends money on coins
/// or diamonds, and it offers special users its gift charge without a switch.
class UPayment : public LPayment {
public:
    using UReason = std::optional<ULogData>;

    /// The one that the linker set, else the first in the scenes, to which the first wrapper there is given.
    static Ref<UPayment> Instance();
    static void SetInstance(Ref<UPayment> payment) { instance = std::move(payment); }

    void StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm, UPayCallback callback,
                      const UReason& logData);

    /// `payItem` may be null.
    void StartBuyCharge(int chargeId, UPayCallback callback, const LPayItem* payItem, const UReason& logData);
    void StartLargePayment(int chargeId, UPayCallback onPayResult, const UReason& logData, const std::string& channel);

    /// The tip on the copy's test channel when the pressed control's panel has no page of its own.
    static std::string MissingPageTip(int pageId);

private:
    friend Registration<UPayment>;

    // The SDK layer's entry points that the copy has not.
    using LPayment::doCheck;
    using LPayment::StartBuyItem;
    using LPayment::StartQuickUpgarde;
    using LPayment::StartUpgarde;

    const LPayItem* FindOption(int itemId, int count, DealPayReason reason) const override;
    std::optional<LChargeItem> FindCharge(int chargeId) const override;
    void Debug(const std::string& line) const override;
    void ReportMissingRecord() const override;
    bool UsesSpecialFunc() const override { return true; }
    bool OffersMonthGift() const override { return false; }
    bool IsForceValidateChannel() const override;
    std::string ItemName(int itemId) const override;
    bool AskCurrencyConfirm(int itemId, int count, bool needCheckConfirm, const LPayItem& option,
                            ChoiceCallback answered) override;
    void BeforeCharge(const Reason& logData) override;
    void GrantOption(const LPayItem& option) const override;
    void TellTrigger(bool, int) const override {}
    Ref<LJavaInterface> Receiver() const override;

    void OnCreate() override {}
    void OnDestroy() override;

    static PayCallback Adapt(UPayCallback callback);
    static Reason Adapt(const UReason& logData);

    static inline Ref<UPayment> instance;
};
