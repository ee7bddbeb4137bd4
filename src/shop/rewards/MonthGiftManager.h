#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "services/pay/LMonthGiftManager.h"

/// What the monthly card pays in one currency: with the purchase, and with each day's claim.
struct MonthAward {
    int firstAwardCount = 0;
    int normalAwardCount = 0;
};

/// The game's side of the monthly card: its charge ids, its awards per operator and price tier, and the screens that
/// the purchase asks its questions on.
class MonthGiftManager : public Component {
public:
    static inline Ref<MonthGiftManager> self;

    static constexpr int kMobileChargeId = 101;
    static constexpr int kUnicomChargeIds[] = {204, 202, 203};

    // One entry per price tier; the mobile operator has one tier.
    List<MonthAward> coinAwardOfCU;
    List<MonthAward> diaAwardOfCU;
    List<std::string> titleOfCU;
    List<int> moneyOfCU;
    List<int> coinTitalOfCU;
    List<int> diaTitalOfCU;
    List<int> yuanJiaOfCU;
    List<Sprite> btnImgOfCU;
    List<MonthAward> coinAwardOfCM;
    List<MonthAward> diaAwardOfCM;
    List<std::string> titleOfCM;
    List<int> moneyOfCM;
    List<int> coinTitalOfCM;
    List<int> diaTitalOfCM;
    List<int> yuanJiaOfCM;
    List<Sprite> btnImgOfCM;

    // In force from a second after the start
    MonthAward diamond;
    MonthAward coin;
    std::string title;
    int money = 0;
    int coinTotal = 0;
    int diamondTotal = 0;
    int yuanjia = 0;
    Sprite btnImg;
    List<int> MonthRange = {0, 0};  // yuan, both ends included

    /// Whether a charge point's price lies in the server's range for offering the card.
    bool isMonthCharge(int chargeID) const;

    /// Whether the card is sold by the operator whose terms the screens show.
    static bool IsUnicom();

    /// Takes the values in force from the tables of the operator and tier of this moment, and the server's range.
    void SelectAwards();

    /// The same for a given operator; one that sells no card changes nothing.
    void SelectAwardsOf(MonthGiftTypeEnum type);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override;

    static void OnReward(bool success, bool isBuy);
    static void OnOffer(const MonthGiftCallbackParam& param);
    static void OnAskOriCharge(const MonthGiftCallOriChargeParam& param);
};
