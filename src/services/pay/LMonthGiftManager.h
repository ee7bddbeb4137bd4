#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "services/pay/LPaymentConfigManager.h"
#include "services/pay/PayResult.h"

class Object;
class Text;

/// The mobile operator. The names are part of stored keys.
enum class MonthGiftTypeEnum { 无, 电信, 联通, 移动 };

enum class MonthGiftStatusType { 未订购, 可领取, 已领取 };

/// The offer of the monthly card in place of a pending purchase.
struct MonthGiftCallbackParam {
    int chargeId = 0;  // of the pending purchase, as are the next two
    bool isGiftCharge = false;
    std::string title;
    int monthPriceType = 0;
    int pageId = -1;
    std::string param;
    MonthGiftTypeEnum giftType = MonthGiftTypeEnum::无;
    ChoiceCallback OnPlayerCallback;  // true takes the card
};

/// The question whether to buy the pending item after all.
struct MonthGiftCallOriChargeParam {
    LChargeItem oriCInfo;
    LChargeItem monthCInfo;
    MonthGiftTypeEnum giftType = MonthGiftTypeEnum::无;
    ChoiceCallback OnPlayerCallback;
};

/// Keeps the operator's monthly card: whether it is held, and whether today's award was taken.
class LMonthGiftManager {
public:
    /// `isBuy` tells the first award, which comes with the purchase, from a daily one.
    using RewardCallback = std::function<void(bool success, bool isBuy)>;
    using OfferCallback = std::function<void(const MonthGiftCallbackParam&)>;
    using OriChargeCallback = std::function<void(const MonthGiftCallOriChargeParam&)>;

    static constexpr int kCurrentTier = -1;

    /// Also asks the server whether a held card still runs.
    static void Initialize(RewardCallback rewardCallback, OfferCallback uiShowCallback);
    static bool IsInitialized() { return static_cast<bool>(OnMonthGiftUIShowCallback); }
    /// Drops the callbacks, the charges and the labels and buttons: all of them belong to a world that has ended.
    static void Forget();
    static void Register_CancelMontyCharge_ConfirmOriCharge_Callback(OriChargeCallback callback);

    /// Adds one price tier, or replaces them all.
    static void SetMonthGiftChargeId(MonthGiftTypeEnum type, int chargeId);
    static void SetMonthGiftChargeId(MonthGiftTypeEnum type, List<int> chargeIds);

    /// -1 if the operator has no card.
    static int GetMonthGiftChargeId(MonthGiftTypeEnum type, int index);
    static bool IsMonthGiftCharge(int chargeId);

    static MonthGiftTypeEnum MonthGiftType();
    static MonthGiftStatusType MonthGiftStatus();
    static bool GetIsMonthGiftHasBuy();

    /// Whether the card may be shown and sold.
    static bool GetHasMonthGift();

    /// The price tier in force.
    static int MonthGiftPriceUse();

    /// The tier that was bought; a negative one means that the card is not held.
    static int AlreadyBuyMontyGiftPriceType();
    static void SetAlreadyBuyMontyGiftPriceType(int tier);
    static int VIPStatusFromServer();
    static void SetVIPStatusFromServer(int status);
    static int GetMonthGiftGetTimes();
    static void SetMonthGiftHasGetTimes(MonthGiftTypeEnum type, int times);

    /// Buys the card, or takes today's award.
    static void OnBuyMonthGiftButtonClick(RewardCallback callback = {});

    static void CallGameMonthUI(const MonthGiftCallbackParam& param);
    static void CallBuyOriChargeConfirm(MonthGiftTypeEnum type, const LChargeItem& oriCInfo,
                                        const LChargeItem& monthCInfo, ChoiceCallback callback);

    // Labels that follow the status, and buttons that are shown only if there is a card
    static void AddMonthGiftUIText(Ref<Text> text);
    static void RemoveMonthGiftUIText(Ref<Text> text);
    static void AddMonthGiftUIButton(Ref<Object> button);
    static void RemoveMonthGiftUIButton(Ref<Object> button);

private:
    static void Buy(const RewardCallback& callback);
    static void OnBought(const PayResult& result, const RewardCallback& callback);
    static void Report(bool success, bool isBuy, const RewardCallback& callback);
    static void RefreshTexts();
    static void RefreshButtons();

    static inline std::map<MonthGiftTypeEnum, List<int>> chargeIdMaps;
    static inline RewardCallback OnMonthGiftRewardCallback;
    static inline OfferCallback OnMonthGiftUIShowCallback;
    static inline OriChargeCallback mCallOriChargeCallback;
    static inline List<Ref<Object>> monthGiftBtns;
    static inline List<Ref<Text>> monthGiftBtnTexts;
};
