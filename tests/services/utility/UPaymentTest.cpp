/*
 * Drives purchases through USDKUtils::UPay against a simulated Java host and checks the answers,
 * the host calls and the rewards granted. StartHeld keeps a charge open, Buy starts one,
 * AnswerCharge ends it, and Note records what the callback received. One charge runs at a time, so
 * an open one has to be answered before the next can start. TakeCalls hands over the host calls
 * gathered since it was last used, which makes its place in a test matter. The last tests cover
 * the wrapper's switches in the editor and on the device.
 */
#include "engine/ui/Pointers.h"
#include "services/pay/LPayment.h"
#include "services/utility/ULogPageManager.h"
#include "services/utility/UPayment.h"
#include "services/utility/UPaymentSDK.h"
#include "services/utility/USDKUtils.h"
#include "state/items/LItemManager.h"
#include "tests/services/utility/CopyTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Pack 50 costs 6 yuan at the copy's charge point 777 and gives 5 coins; coins are sold at 777 too.
constexpr const char* kPrices = R"({
    "items": [{"itemId": 50, "content": "1_1_0_0__0_0_777_1$2$5$$"}, {"itemId": 2, "content": "1_100_0_0__0_0_777_"}],
    "charges": [{"cId": 777, "money": 6, "desc": "一袋金币"}]})";

class UPaymentTest : public CopyTest {
protected:
    // The null answer for doCharge leaves the charge waiting until AnswerCharge. Prices are
    // written first because the copy reads them as it starts.
    void StartHeld(const std::string& fields = "{}") {
        WriteContent("tables/CFG/UDatapayConfig.json", kPrices);
        StartCopy(R"({"host": {"answers": {"doCharge": null}}})", fields);
    }

    void Buy(int itemId, int count = 1, bool needCheckConfirm = false) {
        USDKUtils::UPay::StartPayment(itemId, count, UDealPayReason::购买, needCheckConfirm, Note(),
                                      ULogData::Get(UPayReason::购买物品, itemId, count, 3));
    }

    // Codes seen below are 1 for paid, 2 for another charge running, 3 for no price option and 4
    // for failed. Charge id and pay type are both -1 when the purchase ends before a charge is
    // made.
    UPayCallback Note() {
        return [this](const UPayResult& result, int chargeId, int payType) {
            answers.push_back(fmt::format("{} {} {}", static_cast<int>(result.code), chargeId, payType));
            message = result.message;
        };
    }

    void AnswerCharge(const std::string& text) {
        Java::Send("JavaInterface", "handleResult", text);
        RunFrames(1);
    }

    std::vector<std::string> answers;  // "code chargeId payType"
    std::string message;
};

TEST_F(UPaymentTest, TheCopysPurchaseChargesItsOwnPointAndGrantsThroughTheGamesBridge) {
    StartHeld();
    PlugInGame();
    Buy(50);
    Buy(50);
    EXPECT_THAT(TakeCalls(), Contains("doCharge(777)"));
    EXPECT_EQ(message, "当前有其他计费点正在调用中，调用的计费点为：777");
    // The second Buy was refused at once, so its answer comes first. The repeated "1" finds no
    // charge running and must not pay twice: one grant of 5 coins and a total of 6, not 12.
    AnswerCharge("1");
    AnswerCharge("1");
    EXPECT_THAT(answers, ElementsAre("2 -1 -1", "1 777 4"));
    EXPECT_EQ(message, "计费点777支付成功");
    EXPECT_THAT(game.changes, ElementsAre("add 2 5"));
    EXPECT_FLOAT_EQ(LPayment::TotalPay(), 6);
    EXPECT_EQ(USDKUtils::UPay::GetPaySuccessTimes(777), 1);
    EXPECT_TRUE(LPayment::Instance()->IsCanPay()) << "the SDK layer's runner took no part";

    Buy(3);
    EXPECT_EQ(answers.back(), "3 -1 -1");
    // These calls are the log of the paid purchase of item 50, still waiting since the last
    // TakeCalls; item 3 has no option and so no charge point.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"setChargeId(777)", "setChargeMoney(6)", "setChargePath(3)"}));
    EXPECT_EQ(message, "未找到购买x1个的价格配置信息") << "the bridge has no name for item 3";
}

TEST_F(UPaymentTest, TheCopysLogsTellOfItsOwnPurchasesAndLeaveTheGamesSpendsToTheSdkLayer) {
    StartHeld();
    PlugInGame();
    game.passedLevel = 3;
    Buy(50);
    // Drops the calls made up to the charge, so the exact list below holds just the log sent after
    // payment.
    TakeCalls();
    AnswerCharge("1");
    EXPECT_THAT(TakeCalls(), ElementsAre("initLogT(3)", "setChargeId(777)", "setChargeHeroId('1_50')",
                                         "setChargeMoney(6)", "setChargeLevel(-9999)", "setChargePath(3)",
                                         "setChargeMaxLevel(3)", "sendLogT(3,'OnSendLogResult')"));
    // The 50 coins cover the 30 spent. Had both layers logged the spend, initLogT(2) would be
    // counted twice.
    LItemManager::Instance().AddItem(kCoins, 50);
    LItemManager::Instance().UseItem(kCoins, 30, LogData::Get(LPayReason::升级物品, 10, 1));
    const std::vector<std::string> spend = TakeCalls();
    EXPECT_EQ(std::ranges::count(spend, "initLogT(2)"), 1) << "one consume log, the SDK layer's";
}

TEST_F(UPaymentTest, OnlyAPlainOneIsPaidAndAFailureLeavesTheRunnerFree) {
    StartHeld();
    PlugInGame();
    // Neither the leading digit of 1x nor a number too large for 32 bits may be taken as a
    // payment. A runner left busy would show up in the next round as "2 -1 -1".
    for (const char* text : {"2", "-1", "-9", "4", "", "1x", "{", "99999999999"}) {
        answers.clear();
        Buy(50);
        AnswerCharge(text);
        EXPECT_THAT(answers, ElementsAre("4 777 4")) << text;
        EXPECT_TRUE(USDKUtils::UPay::IsCanPay());
    }
    EXPECT_THAT(game.changes, IsEmpty());
    EXPECT_FLOAT_EQ(LPayment::TotalPay(), 0);
}

TEST_F(UPaymentTest, WithoutTheCopyAPurchaseFailsAtOnce) {
    Start();
    TakeCalls();
    // The failure must arrive without a frame being run or a host call being made.
    Buy(50);
    EXPECT_THAT(answers, ElementsAre("4 -1 -1"));
    EXPECT_FALSE(USDKUtils::UPay::IsCanPay());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(UPaymentTest, CoinsForMoneyAreConfirmedByTheGameUnlessTheServerSaysNo) {
    StartHeld();
    Buy(2, 100, true);
    EXPECT_THAT(answers, ElementsAre("4 -1 -1")) << "asked from the start on, and no game to ask says no";
    EXPECT_THAT(TakeCalls(), testing::Not(Contains("doCharge(777)")));

    Tell("onGotPackageListData", R"({"status": 1, "param": {"isShowCostConfirm": 0}})");
    Buy(2, 100, true);
    EXPECT_THAT(TakeCalls(), Contains("doCharge(777)")) << "the server may turn the question off";
    // Ends the open charge; otherwise the purchases below would be refused as busy.
    AnswerCharge("4");
    Tell("onGotPackageListData", R"({"status": 1, "param": {"isShowCostConfirm": 1}})");

    PlugInGame();
    answers.clear();
    Buy(2, 100, true);
    // The question is built from the charge's price of 6, the bridge's name for item 2 and the
    // count of 100. No charge starts until questionAnswer is called with true, and a no ends as
    // code 4.
    EXPECT_EQ(game.question, "是否花费6元购买金币100");
    EXPECT_THAT(TakeCalls(), testing::Not(Contains("doCharge(777)")));
    game.questionAnswer(false);
    EXPECT_THAT(answers, ElementsAre("4 -1 -1"));
    EXPECT_EQ(message, "计费点777支付失败");
    Buy(2, 100, true);
    game.questionAnswer(true);
    EXPECT_THAT(TakeCalls(), Contains("doCharge(777)"));
    Buy(2, 100, false);
    EXPECT_EQ(answers.back(), "2 -1 -1") << "only one runs; a purchase that needs no question asks none";
}

TEST_F(UPaymentTest, ThePressedPanelMustCarryAPageOnTheTestChannel) {
    StartHeld(R"({"chanelId": "999999"})");
    Configure(R"({"services": "Other"})");
    USDKLinker::Instance()->chanelId = "999999";
    const Ref<Object> shop = Spawn(R"({"UVisualPanel": {}, "children": [{"name": "buy", "Button": {}}]})");
    // The selected button marks the pressed panel. That panel has no ULogPage yet, so the tip
    // appears and names 12, the last value of the log data.
    Pointers::Select(shop->Find("buy"));
    USDKUtils::UPay::StartBuyCharge(777, Note(), ULogData::Get(UPayReason::购买物品, 50, 1, 12));
    EXPECT_THAT(tips, ElementsAre(UPayment::MissingPageTip(12)));
    EXPECT_EQ(tips[0], "当前触发计费点的UI上没有挂载ULogPage脚本,传给服务器的界面ID为：12");
    // Ends any charge begun by the first press, so that the second is not turned away as busy
    // before the page check.
    AnswerCharge("4");

    shop->Add<ULogPage>();
    USDKUtils::UPay::StartBuyCharge(777, Note(), ULogData::Get(UPayReason::购买物品, 50, 1, 12));
    EXPECT_EQ(tips.size(), 1U);
}

/// A listener that takes every gift offer.
class TakesOffers : public UOnStartPayListener {
public:
    bool OnStart(int, std::function<void(bool, bool)> callback) override {
        callback(true, false);
        return true;
    }
    // Keeps the callback instead of calling it, so a test can check that nothing is paid until the
    // choice is given.
    bool OnShowGift(int chargeId, const std::string& title, const std::string& text, ChoiceCallback callback) override {
        offers.push_back(fmt::format("{} {} {}", chargeId, title, text));
        answer = std::move(callback);
        return true;
    }
    void ShowLittleChargeGift() override { ++littleGifts; }

    std::vector<std::string> offers;
    ChoiceCallback answer;
    int littleGifts = 0;
};

TEST_F(UPaymentTest, ASpecialUserIsOfferedTheGiftChargeWithoutTheSdkLayersSwitch) {
    WriteContent("tables/CFG/UDatapayConfig.json", kPrices);
    StartCopy(R"({"services": "Editor"})", R"({"mIsSpecialUserPC": true, "useTestPayConfirmPC": false})");
    ASSERT_FALSE(LPayment::keepSpecialFunc);
    const auto listener = std::make_shared<TakesOffers>();
    UPayment::Instance()->SetPaymentListener(listener);
    Buy(50);
    // The offer is made of the charge's id, its desc as the title, and a text that names its price
    // and desc.
    EXPECT_THAT(listener->offers, ElementsAre("777 一袋金币 点击即为二次确认,花费6元购买一袋金币"));
    EXPECT_THAT(answers, IsEmpty());
    listener->answer(true);
    EXPECT_THAT(answers, ElementsAre("1 777 4")) << "the editor pays at once";

    Tell("onGotPackageListData", R"({"status": 1, "param": {"SpecialControl": 0}})");
    Buy(50);
    EXPECT_EQ(listener->offers.size(), 1U) << "the server has turned special users off";
    EXPECT_EQ(answers.back(), "1 777 4");
}

class UPaymentSdkTest : public CopyTest {};

TEST_F(UPaymentSdkTest, TheCopysWrapperAnswersFromTheLinkerInTheEditor) {
    StartCopy(R"({"services": "Editor"})",
              R"({"mIsCTCardPC": true, "mIsCUCardPC": true, "mIsMonthlyStatusPC": true, "mIsSpecialUserPC": true,
                  "mNeedShowSmallGiftPushPC": true})");
    const Ref<PaymentSDK> own = LPayment::Instance()->paySDK;
    EXPECT_TRUE(USDKUtils::UPhoneCard::IsCTCard());
    EXPECT_FALSE(USDKUtils::UPhoneCard::IsCMCard());
    EXPECT_TRUE(USDKUtils::UPhoneCard::IsCUCard());
    EXPECT_FALSE(own->IsCUCard()) << "the SDK layer's wrapper has its own switches";
    EXPECT_TRUE(USDKUtils::UCommon::MonthlyStatus());
    EXPECT_TRUE(USDKUtils::UCommon::IsSpecialUser());
    EXPECT_FALSE(own->IsSpecialUser());
    EXPECT_TRUE(USDKUtils::UCommon::UseValidateUI(true));
    EXPECT_EQ(USDKUtils::UCommon::GetAbout(), "这里是关于信息文本");
    EXPECT_TRUE(USDKUtils::UCommon::IsMusicOpen());

    EXPECT_THROW(Spawn(R"({"UPaymentSDK": {"mIsSpecialUserPC": true}})"), ContentError)
        << "the copy's wrapper has no switches of its own to set";

    const Ref<UPaymentSDK> paySDK = World::First<UPaymentSDK>();
    EXPECT_FALSE(paySDK->NeedShowSmallGiftPush()) << "off until the server says so";
    Tell("onGotPackageListData", R"({"status": 1, "param": {"issamllpaypush": 1, "SpecialControl": "no"}})");
    EXPECT_TRUE(paySDK->NeedShowSmallGiftPush());
    EXPECT_TRUE(USDKUtils::UCommon::IsSpecialUser()) << "an unreadable switch keeps its default";
    // Changed after the start to show that the linker's switch is read again at the next query.
    USDKLinker::Instance()->mIsSpecialUserPC = false;
    EXPECT_FALSE(USDKUtils::UCommon::IsSpecialUser());
}

TEST_F(UPaymentSdkTest, OnTheDeviceTheWrapperAsksTheJavaClassAndStartsFirst) {
    // The code 1 is read despite the spaces around it and marks a special user; the card type CU
    // marks a CU card.
    Start(R"({"host": {"returns": {"getBwcCode": " 1 ", "getPcardType": "CU", "isCT": true}}})");
    TakeCalls();
    PlaceLinker(R"({"appId": 77})");
    const std::vector<std::string> start = TakeCalls();
    // Gives a call's place in the start list. A missing call would get the list's size, so
    // onCreate is asserted to be there before the order is compared.
    const auto position = [&](const std::string& call) { return std::ranges::find(start, call) - start.begin(); };
    ASSERT_THAT(start, Contains("onCreate(object)"));
    EXPECT_LT(position("onCreate(object)"), position("initAPIT(object,77,'')"));
    EXPECT_TRUE(USDKUtils::UCommon::IsSpecialUser());
    EXPECT_TRUE(USDKUtils::UPhoneCard::IsCUCard());
    EXPECT_TRUE(USDKUtils::UPhoneCard::IsCTCard());
    USDKUtils::UCommon::InitOperator();
    USDKUtils::UCommon::StartMoreGame();
    USDKUtils::UCommon::GetHelp();
    EXPECT_THAT(TakeCalls(), ElementsAre("getBwcCode()", "getPcardType(object)", "isCT()", "initOperator(object)",
                                         "startMoreGame(object)", "gethelpstr()"));
    EXPECT_TRUE(USDKUtils::UPhoneCard::IsCUCard());
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the card's operator is asked once";
}

}  // namespace
