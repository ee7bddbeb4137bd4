#pragma once

#include <optional>
#include <string>

#include "engine/platform/Java.h"
#include "engine/scene/Component.h"

class LJavaInterface;

/// The answers that a payment SDK gives off the device.
struct PaymentTestSwitches {
    bool ctCard = false;
    bool cmUser = false;
    bool cuCard = false;
    bool specialUser = false;
    bool smallGiftPush = false;
    bool testPayConfirm = false;
    bool monthlyStatus = false;

    /// From an object that has the switches under their editor names.
    template <class Holder>
    static PaymentTestSwitches Of(const Holder& holder) {
        return {holder.mIsCTCardPC,
                holder.mIsCMUserPC,
                holder.mIsCUCardPC,
                holder.mIsSpecialUserPC,
                holder.mNeedShowSmallGiftPushPC,
                holder.useTestPayConfirmPC,
                holder.mIsMonthlyStatusPC};
    }
};

/// The door to the publisher's payment Java class. Off the device it answers from the test switches that its SDK layer
/// keeps.
class PaymentSDK : public Component {
public:
    int curChargeId = -1;  // the one last handed over

    void initPaymentSDK();
    void InitOperator();
    void SetMobileNet(bool isOpen);
    void exitGame();

    /// The answer goes to LJavaInterface: later on the device, possibly inside the call elsewhere.
    void startPayment(int chargeId);
    void StartLargePayment(int chargeId, const std::string& channel);
    bool HasLargeCharge() const;
    void doCheck();

    bool HaveMoreGame() const;
    void StartMoreGame();
    bool IsOpenMusic() const;
    std::string GetAbout() const;
    std::string GetHelp() const;

    // The SIM card: China Telecom, China Mobile, China Unicom
    bool IsCTCard() const;
    bool IsCMCard() const;
    bool IsCUCard();
    std::string GetPhoneCardSymbol();
    bool MonthlyStatus() const;

    std::string BwcCode();
    bool IsSpecialUser();
    bool NeedShowSmallGiftPush() const;

protected:
    virtual PaymentTestSwitches TestSwitches() const = 0;
    virtual bool ServerSwitch(const std::string& key, bool defaultVal) const;

    /// Whether the special-user rules apply at all.
    virtual bool KeepsSpecialFunc() const;
    virtual void TellTrigger(bool isStarting, int chargeId) const;

    /// Where the answer to a charge goes; may be empty.
    virtual Ref<LJavaInterface> Receiver() const;

private:
    void Charge(int chargeId, std::vector<JavaValue> arguments);
    void AnswerCharge(int resultCode) const;

    JavaObject mJavaClass;
    std::optional<std::string> phoneCardSymbl;
    std::optional<std::string> _bwcCode;
};

/// The SDK layer's payment wrapper, which carries its test switches itself.
class LPaymentSDK : public PaymentSDK {
public:
    bool mIsCTCardPC = false;
    bool mIsCMUserPC = false;
    bool mIsCUCardPC = false;
    bool mIsSpecialUserPC = false;
    bool mNeedShowSmallGiftPushPC = false;
    bool useTestPayConfirmPC = false;  // the editor asks before it answers a charge
    bool mIsMonthlyStatusPC = false;

protected:
    PaymentTestSwitches TestSwitches() const override { return PaymentTestSwitches::Of(*this); }
};
