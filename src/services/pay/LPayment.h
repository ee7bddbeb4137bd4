#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/log/LogData.h"
#include "services/pay/LPaymentConfigManager.h"
#include "services/pay/PayListeners.h"
#include "services/pay/PayResult.h"

class LJavaInterface;
class PaymentSDK;

/// Lets the game step into the purchases of special users.
class LOnStartPayListener {
public:
    virtual ~LOnStartPayListener() = default;
    virtual bool OnStart(int chargeId, std::function<void(bool isContinue, bool isGet)> callback) = 0;

    /// Answers whether it shows the offer, and so will call back.
    virtual bool OnShowGift(int chargeId, const std::string& title, const std::string& message,
                            ChoiceCallback callback) = 0;
    virtual void ShowLittleChargeGift() = 0;
};

/// Runs purchases in real money, one at a time: charges, waits for the answer, counts the money and grants the goods.
class LPayment : public Component {
public:
    using Reason = std::optional<LogData>;
    using PayEvent = PayListeners<bool /*isPaid*/, int /*chargeId*/, float /*money*/, const Reason&>;

    /// Switches on all that concerns special users.
    static inline bool keepSpecialFunc = false;

    static inline PayListeners<bool /*isStarting*/, int /*chargeId*/> onPayTriggerEvent;

    /// Empty if the scene has no runner.
    static Ref<LPayment> Instance();

    Ref<PaymentSDK> paySDK;

    void StartBuyItem(int itemId, int count, PayCallback callback, const Reason& logData, bool needCheckConfirm,
                      bool checkMonth);
    void StartUpgarde(int itemId, int level, PayCallback callback, const Reason& logData);
    void StartQuickUpgarde(int itemId, int level, PayCallback callback, const Reason& logData);
    void StartPayment(int itemId, int count, DealPayReason reason, bool needCheckConfirm, PayCallback callback,
                      const Reason& logData, bool checkMonth);

    /// `payItem` may be null. With `checkMonth` the monthly card may be offered first.
    void StartBuyCharge(int chargeId, PayCallback callback, const LPayItem* payItem, const Reason& logData,
                        bool checkMonth);
    void StartLargePayment(int chargeId, PayCallback onPayResult, const Reason& logData, const std::string& channel);

    /// Asks whether to buy the item after all, when a page that offered the monthly card was turned down.
    void CancelGiftMonthPage(int itemId, int count, PayCallback callback, const Reason& logData);

    /// Takes an LPaymentResultCode. A purchase that has failed can still be paid; a paid one is over.
    void OnPayHandleResult(int resultCode);
    void OnCancel(int code) { OnPayHandleResult(code); }

    bool IsCanPay() const { return !isPaying; }
    bool HasLargeCharge() const;
    void doCheck();

    // Stored totals, in yuan
    static float TotalPay();
    static void SetTotalPay(float money);
    static float TodayPay();
    static void SetTodayPay(float money);
    static int GetPaySuccessTimes(int chargeId);
    static void SetPaySuccessTimes(int chargeId);  // adds one

    /// The listener hears how each charge ended, for as long as `owner` lives.
    void AddOnPayEvent(Component& owner, PayEvent::Listener listener) { onPayEvent.Add(owner, std::move(listener)); }
    void RemoveOnPayEvent(Component& owner) { onPayEvent.Remove(owner); }

    void SetPaymentListener(std::shared_ptr<LOnStartPayListener> listener) { mPayListener = std::move(listener); }

    bool IsNeedShowMonthGiftUI(float money);
    bool IsNeedShowChargeGiftUI(bool isGiftCharge);

    /// Answers code 3: no price option for the request.
    static void AnswerNoPrice(const PayCallback& callback, int itemId, int count, DealPayReason reason);
    static void AnswerNoPrice(const PayCallback& callback, const std::string& itemName, int count,
                              DealPayReason reason);

    /// Logs only in the editor and on the test channel.
    static void PrintOnTest(std::string_view message);

protected:
    // What a runner of another SDK layer does in its own way.

    virtual const LPayItem* FindOption(int itemId, int count, DealPayReason reason) const;
    virtual std::optional<LChargeItem> FindCharge(int chargeId) const;
    virtual void Debug(const std::string& line) const;
    virtual void ReportMissingRecord() const;

    /// Whether the special-user steps are taken at all.
    virtual bool UsesSpecialFunc() const { return keepSpecialFunc; }
    virtual bool OffersMonthGift() const { return true; }
    virtual bool IsForceValidateChannel() const;
    virtual std::string ItemName(int itemId) const;

    /// Asks the game whether to spend money on coins or diamonds; answers whether it asks.
    virtual bool AskCurrencyConfirm(int itemId, int count, bool needCheckConfirm, const LPayItem& option,
                                    ChoiceCallback answered);
    virtual void BeforeCharge(const Reason& /*logData*/) {}
    virtual void GrantOption(const LPayItem& option) const { option.GiveReward(); }
    virtual void TellTrigger(bool isStarting, int chargeId) const { onPayTriggerEvent.Tell(isStarting, chargeId); }
    virtual Ref<LJavaInterface> Receiver() const;

    void OnCreate() override;
    void Start() override;

private:
    friend Registration<LPayment>;

    /// What the runner keeps of a purchase until its answer comes.
    struct Purchase {
        PayCallback callback;
        std::optional<LPayItem> payItem;
        Reason logData;
    };

    /// Which answers of the Java side still concern the purchase.
    enum class Awaits { Nothing, AnyAnswer, LateSuccess };

    bool Begin(Purchase purchase);
    void Await(Awaits answers);
    void Charge(int chargeId);
    void Complete(int resultCode);
    void Fail() { Complete(LPaymentResultCode::PAYMENT_FAILED); }
    void Grant(const Purchase& purchase) const;
    void Answer(const Purchase& purchase, bool isPaid, int chargeId);

    static void AnswerDeclined(const PayCallback& callback, int chargeId);

    /// A question to the player. Only its first answer counts, and none once the purchase has moved on.
    ChoiceCallback Question(ChoiceCallback onAnswer);
    ChoiceCallback ChargeIfAccepted(int chargeId);
    void ShowMonthGiftUI(const LChargeItem& config, int pageId);
    void BuyMonthGiftInstead(const LChargeItem& config);
    void ContinueWithoutMonthGift(const LChargeItem& config);
    bool ShowChargeGiftUI(const LChargeItem& config);
    void TellListener(int chargeId);

    static inline Ref<LPayment> _instance;

    PayEvent onPayEvent;
    std::shared_ptr<LOnStartPayListener> mPayListener;
    Purchase current;
    Awaits awaits = Awaits::Nothing;
    int step = 0;  // raised whenever the purchase moves on
    bool isPaying = false;
};
