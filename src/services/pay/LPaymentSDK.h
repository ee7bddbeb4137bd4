#pragma once

#include <optional>
#include <string>

#include "engine/platform/Java.h"
#include "engine/scene/Component.h"

/// The door to the publisher's payment Java class. Off the device it answers from its test switches.
class LPaymentSDK : public Component {
public:
    bool mIsCTCardPC = false;
    bool mIsCMUserPC = false;
    bool mIsCUCardPC = false;
    bool mIsSpecialUserPC = false;
    bool mNeedShowSmallGiftPushPC = false;
    bool useTestPayConfirmPC = false;  // the editor asks before it answers a charge
    bool mIsMonthlyStatusPC = false;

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

private:
    void Charge(int chargeId, std::vector<JavaValue> arguments);

    JavaObject mJavaClass;
    std::optional<std::string> phoneCardSymbl;
    std::optional<std::string> _bwcCode;
};
