// Every product, bought through the button of its panel: what it costs, what it gives, and that nothing else does.
// A panel that sells something adds its products to kProducts.

#include "engine/platform/Input.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/Payment.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

/// How a product is paid for.
enum class Pay { Diamonds, Money, Video };

/// How the purchase ends.
enum class Outcome {
    Paid,
    Refused,    // too few diamonds, a failed payment or a failed video
    Cancelled,  // the payment is cancelled, or no video is there
    DoubleTap,  // paid, with the button tapped twice at once
};

struct Goods {
    int itemId;
    int count;
};

struct Product {
    const char* name;
    const char* opener;  // the button of the tank hub that opens its panel
    const char* page;    // the tab to tap on it, if any
    const char* button;
    Pay pay;
    int price;  // diamonds, or yuan
    List<Goods> goods;
    int packId = 0;        // a pack's own item, which its window leaves out
    int videosBefore = 0;  // videos of the pack already watched
};

const Product kProducts[] = {
    {"Coins1000", "TopBar/Coins", nullptr, "Gold0/Buy", Pay::Diamonds, 10, {{2, 1000}}},
    {"Coins5500", "TopBar/Coins", nullptr, "Gold1/Buy", Pay::Diamonds, 50, {{2, 5500}}},
    {"Coins12000", "TopBar/Coins", nullptr, "Gold2/Buy", Pay::Diamonds, 100, {{2, 12000}}},
    {"Coins30000", "TopBar/Coins", nullptr, "Gold3/Buy", Pay::Money, 6, {{2, 30000}}},
    {"Coins150000", "TopBar/Coins", nullptr, "Gold4/Buy", Pay::Money, 18, {{2, 150000}}},
    {"DiamondsForVideo", "TopBar/Diamonds", nullptr, "Diamond0/Buy", Pay::Video, 0, {{1, 10}}},
    {"Diamonds20", "TopBar/Diamonds", nullptr, "Diamond1/Buy", Pay::Money, 2, {{1, 20}}},
    {"Diamonds180", "TopBar/Diamonds", "Tabs/Diamond", "Diamond2/Buy", Pay::Money, 12, {{1, 180}}},
    // A new player owns the first tank and the first plane, which the packs leave as they are.
    {"TankPack",
     "TopBar/Coins",
     "Tabs/Gift",
     "Slot0/Buy",
     Pay::Diamonds,
     450,
     {{ItemID::Role2_T, 1}, {ItemID::Role3_T, 1}, {ItemID::Role4_T, 1}, {ItemID::Role5_T, 1}, {ItemID::Gift_CJ, 1}},
     ItemID::Gift_CJ},
    // The last of its eight videos.
    {"PlanePack",
     "TopBar/Coins",
     "Tabs/Gift",
     "Slot1/Buy",
     Pay::Video,
     0,
     {{ItemID::Role2_P, 1}, {ItemID::Role3_P, 1}, {ItemID::Role4_P, 1}, {ItemID::Role5_P, 1}, {ItemID::Gift_WD, 1}},
     ItemID::Gift_WD,
     7},
    {"CrossoverPack",
     "TopBar/Diamonds",
     "Tabs/Gift",
     "Slot2/Buy",
     Pay::Diamonds,
     600,
     {{ItemID::Role6_T, 1}, {ItemID::Role7_P, 1}},
     ItemID::Gift_XunKai},
};

constexpr int kPurse = 1000;  // diamonds at the start

struct Case {
    const Product* product;
    Outcome outcome;
};

std::string SettingsFor(const Case& row) {
    const bool isMoney = row.product->pay == Pay::Money;
    const bool isVideo = row.product->pay == Pay::Video;
    switch (row.outcome) {
        case Outcome::Refused:
            return isMoney   ? R"({"online": true, "host": {"answers": {"doCharge": "2"}}})"
                   : isVideo ? R"({"online": true, "host": {"advert": "OnFail"}})"
                             : R"({"online": true})";
        case Outcome::Cancelled:
            return isMoney ? R"({"online": true, "host": {"answers": {"doCharge": "-9"}}})"
                           : R"({"online": true, "host": {"advert": "OnNoData"}})";
        default:
            return R"({"online": true})";
    }
}

class PurchasesTest : public HubTest, public testing::WithParamInterface<Case> {
protected:
    const Product& product() const { return *GetParam().product; }

    void OpenProduct() {
        OpenHub(kTank, 0);
        Tap(product().opener);
        if (product().page) {
            Tap(product().page);
        }
    }

    /// Two clicks on the button, closer together than the click gate lets through.
    void TapTwice() {
        const Vec2 centre = UiProbe::ScreenRect(*Shown(product().button))->Center();
        for (int i = 0; i < 2; ++i) {
            Input::InjectPress(centre);
            RunFrames(1);
            Input::InjectRelease();
            RunFrames(1);
        }
        RunSeconds(kSettleSeconds);
    }

    int DiamondsLeft(bool isPaid) const {
        const int diamonds = product().pay == Pay::Diamonds && isPaid ? kPurse - product().price : kPurse;
        return GetParam().outcome == Outcome::Refused && product().pay == Pay::Diamonds ? product().price - 1
                                                                                        : diamonds;
    }

    /// The whole purse: diamonds, coins and the goods, and the money paid.
    void ExpectPurse(bool isPaid) {
        int diamonds = DiamondsLeft(isPaid);
        int coins = 0;
        for (const Goods& goods : product().goods) {
            const int got = isPaid ? goods.count : 0;
            if (goods.itemId == kDiamonds) {
                diamonds += got;
            } else if (goods.itemId == kCoins) {
                coins += got;
            } else {
                EXPECT_EQ(ItemCount(goods.itemId), got) << "item " << goods.itemId;
            }
        }
        EXPECT_EQ(ItemCount(kDiamonds), diamonds);
        EXPECT_EQ(ItemCount(kCoins), coins);
        const bool paidMoney = isPaid && product().pay == Pay::Money;
        EXPECT_EQ(Payment::GetInstance().GetTotalPay(), paidMoney ? product().price : 0);
    }

    void ExpectRewardWindow(bool isPaid) {
        ASSERT_EQ(UiMgr::self->IsPanelOpen(ItemRewardWindow::PanelName), isPaid);
        if (!isPaid) {
            return;
        }
        std::vector<std::pair<int, int>> expected;
        for (const Goods& goods : product().goods) {
            if (goods.itemId != product().packId) {
                expected.emplace_back(goods.itemId, goods.count);
            }
        }
        std::vector<std::pair<int, int>> shown;
        for (const ItemRewardWindow::GetRewardItem& entry : ItemRewardWindow::RewardItemDataList) {
            shown.emplace_back(entry.rewardItemID, entry.rewardItneCount);
        }
        EXPECT_EQ(shown, expected);
    }
};

TEST_P(PurchasesTest, TakesItsPriceAndGivesItsGoodsOnce) {
    const Outcome outcome = GetParam().outcome;
    Start(SettingsFor(GetParam()));
    const bool isShort = outcome == Outcome::Refused && product().pay == Pay::Diamonds;
    SetItemCount(kDiamonds, isShort ? product().price - 1 : kPurse);
    SetItemCount(kCoins, 0);
    for (int i = 0; i < product().videosBefore; ++i) {
        VideoPlayerManager::self->AddCurPosCount(VideoPosition::无敌阿墨礼包);
    }
    OpenProduct();

    if (outcome == Outcome::DoubleTap) {
        TapTwice();
    } else {
        Tap(product().button);
    }
    const bool isPaid = outcome == Outcome::Paid || outcome == Outcome::DoubleTap;
    ExpectPurse(isPaid);
    ExpectRewardWindow(isPaid);
    EXPECT_FALSE(Payment::GetInstance().GetIsPaying());

    Reboot();
    RunSeconds(kSettleSeconds);
    ExpectPurse(isPaid);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Product& product : kProducts) {
        for (const Outcome outcome : {Outcome::Paid, Outcome::Refused, Outcome::Cancelled, Outcome::DoubleTap}) {
            // Diamonds are spent or not: there is nothing to cancel.
            if (outcome != Outcome::Cancelled || product.pay != Pay::Diamonds) {
                cases.push_back({&product, outcome});
            }
        }
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kOutcomes[] = {"Paid", "Refused", "Cancelled", "DoubleTap"};
    return std::string(info.param.product->name) + kOutcomes[static_cast<int>(info.param.outcome)];
}

INSTANTIATE_TEST_SUITE_P(Products, PurchasesTest, testing::ValuesIn(AllCases()), NameOf);

}  // namespace
