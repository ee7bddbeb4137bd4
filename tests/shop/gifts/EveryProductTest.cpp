/*
 * Buys each row of one product table through the panel that sells it and compares charges and item
 * counts with that row. The first test pays in full, ends each purchase with a double tap,
 * restarts the engine and then tries the packs sold once again; the second has the store refuse,
 * or leaves the player one diamond short. Both follow the same order: set the diamonds, open the
 * panel, snapshot the counts, clear the recorded charges, tap, compare. The recorded charges come
 * from a listener on the Java bridge, which has to be installed again after each reboot.
 */
#include <map>

#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "state/Data.h"
#include "state/storage/LPlayerUtils.h"
#include "state/storage/SaveDataManager.h"
#include "tests/shop/gifts/GiftTest.h"

namespace {

/// One thing that a pack panel sells, bought through that panel.
struct Product {
    const char* name;
    std::function<void()> open;  // shows the panel, up to the moment it sells
    const char* panel;
    const char* button;
    int videos;                // taps of a button that asks for a video each, the last one tapped twice
    int diamonds;              // taken from the player
    int chargePoint;           // the one charge asked of the store; 0 for none
    std::map<int, int> goods;  // item: how many are added
    bool soldOnce = false;
};

/// Every product that a pack panel sells, with the exact price and goods, and what a failure or a double tap changes.
class EveryProductTest : public GiftTest {
protected:
    // Does not run the base class's SetUp, so the inherited `charges` counter stays 0 here and
    // `chargePoints` is what the tests read.
    void SetUp() override { ListenForCharges(); }

    /// A restart of the engine forgets the listener.
    void ListenForCharges() {
        Java::Listen([this](const JavaCall& call) {
            if (call.method == "doCharge") {
                // The first argument is the charge number. A call with no argument, or with
                // another type there, throws instead of recording a wrong number.
                chargePoints.push_back(std::get<int>(call.arguments.at(0)));
            }
        });
    }

    // Builds the rows, whose `open` functions keep `this` and so must not outlive the test. The
    // order matters: the tank pack adds only missing tanks, and the Dino pack also adds item 14.
    // With Dino first, the tank pack would add no 14 and its row would fail.
    std::vector<Product> Products() {
        const auto byName = [this](const char* name) {
            return [this, name] {
                UiMgr::self->OpenPanel(name);
                RunSeconds(kSettleSeconds);
            };
        };
        // Every offer names tank 0, which is the role whose level the highest-level offer raises.
        const auto offer = [this](int itemId) {
            return [this, itemId] {
                PanelGiftNoNormal::OpenPanel(itemId, kTank, 0, {});
                RunSeconds(kSettleSeconds);
            };
        };
        // Past the shows, which hold the buttons back.
        const auto settled = [this](std::function<void()> open) {
            // Keeps its own copy of `open`, so the function it returns still works after
            // Products() has ended.
            return [this, open] {
                open();
                RunSeconds(3);
            };
        };
        const auto tanks = settled([] { PanelGiftRole1CJ::OpenPanel(false, {}, {}); });
        const auto planes = settled([] { PanelGiftRole2WD::OpenPanel(false, {}); });
        const auto birthday = settled([] { PanelGiftZqLW::OpenPanel({}); });
        const auto support = settled([] { PanelGiftJqr::OpenPanel({}); });
        // Its free gift comes first, which is not what is bought.
        const auto redPacket = [this] {
            PanelGiftYSQ::OpenPanel({});
            RunSeconds(3);
            // While the flag is false the packet holds its free gift; taking it turns the panel to
            // its paid side. If an earlier purchase was refused, the flag is still true and there
            // is nothing to take.
            if (!Data::self->beGiftYSQPayment) {
                Tap("Deal/Get", 3);
            }
        };
        constexpr auto kOffer = "PanelGiftNoNormal";
        constexpr auto kOfferBuy = "Card/Buy";
        // The starting tank and plane are owned already: the packs add no second one.
        const std::map<int, int> tankGoods{{10, 0}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {45, 1}};
        const std::map<int, int> planeGoods{{20, 0}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {46, 1}};
        const std::map<int, int> birthdayGoods{{kDiamonds, 10}, {kCoins, 5000}, {30, 10}, {48, 1}};
        const std::map<int, int> redPacketGoods{{kCoins, 3000}, {kDiamonds, 300}, {47, 1}};
        const std::map<int, int> supportGoods{{kCoins, 1000}, {kDiamonds, 2}, {56, 1}};
        const std::map<int, int> videoGiftGoods{{kCoins, 2000}, {kDiamonds, 20}};
        // Rows with a charge are paid through the store, rows with diamonds from the player's own,
        // and rows with neither by watching videos. The highest-level offer lists no goods because
        // it raises a level, which the first test checks apart.
        return {
            {"Tanks", tanks, "PanelGiftRole1CJ_30", "Deal/Buy", 1, 450, 0, tankGoods, true},
            {"Planes", planes, "PanelGiftRole2WD_30", "Deal/Watch", 8, 0, 0, planeGoods, true},
            {"RedPacket", redPacket, "PanelGifYSQ_20", "Deal/Buy", 1, 0, 15, redPacketGoods},
            {"Birthday", birthday, "PanelGiftZqLW_0.1", "Deal/Buy", 1, 0, 5, birthdayGoods, true},
            {"Support", support, "PanelGiftJqr_0.01", "Deal/Buy", 1, 0, 21, supportGoods, true},
            {"Dino", byName("PanelGiftDino"), "PanelGiftDino", "Deal/Buy", 1, 0, 26, {{14, 1}, {25, 1}}},
            {"XunKai", byName("PanelGifXunKai"), "PanelGifXunKai", "Deal/Buy", 1, 600, 0, {{15, 1}, {26, 1}}},
            {"HighestLevel", offer(ItemID::MaxLevel), kOffer, kOfferBuy, 1, 150, 0, {}},
            {"Coins", offer(ItemID::Coin_30000), kOffer, kOfferBuy, 1, 0, 11, {{kCoins, 30000}}},
            {"ManyCoins", offer(ItemID::Coin_150000), kOffer, kOfferBuy, 1, 0, 12, {{kCoins, 150000}}},
            {"Diamonds", offer(ItemID::Diamond_20), kOffer, kOfferBuy, 1, 0, 13, {{kDiamonds, 20}}},
            {"ManyDiamonds", offer(ItemID::Diamond_180), kOffer, kOfferBuy, 1, 0, 14, {{kDiamonds, 180}}},
            {"VideoGift", byName("PanelVideoGift"), "PanelVideoGift", "Card/Get", 1, 0, 0, videoGiftGoods},
        };
    }

    /// The items that a product may change, with their counts now.
    static std::map<int, int> Counts(const Product& product) {
        // Coins and diamonds are in the snapshot even if the goods do not name them, so a pack
        // that hands out or takes either by mistake is caught.
        std::map<int, int> counts{{kCoins, ItemCount(kCoins)}, {kDiamonds, ItemCount(kDiamonds)}};
        for (const auto& [itemId, added] : product.goods) {
            counts[itemId] = ItemCount(itemId);
        }
        return counts;
    }

    // Accepts the object under either name, so the rows need not know which one a panel goes by. A
    // panel counts as closed when neither is shown.
    static bool IsShown(const std::string& panel) { return Shown(panel) || Shown(panel + "(Clone)"); }

    /// Two presses in a row on the button, as a quick player makes them; the second may find the panel gone.
    void DoubleTap(const std::string& path) {
        const Ref<Object> button = Shown(path);
        // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
        ASSERT_TRUE(button) << path << " is hidden";
        // Taken once, before the first press: the second press aims at the same point even if the
        // first has removed the button.
        const Vec2 centre = UiProbe::ScreenRect(*button)->Center();
        for (int press = 0; press < 2; ++press) {
            // Press and release get a frame each, so that the engine sees them as separate events.
            Input::InjectPress(centre);
            RunFrames(1);
            Input::InjectRelease();
            RunFrames(1);
        }
        // Gives the store or the video time to answer before the counts are compared.
        RunSeconds(3);
    }

    // The charges asked since the last clear, in order. A double charge shows as two entries.
    std::vector<int> chargePoints;
};

TEST_F(EveryProductTest, EachProductTakesItsExactPriceAndGrantsItsGoodsOnceAlsoAfterARestart) {
    Start(R"({"online": true, "host": {"returns": {"getPcardType": "CM"}}})");
    // Later products overwrite the counts of earlier ones, so this ends with the newest count of
    // each item, which is what the save must hold.
    std::map<int, int> held;
    for (const Product& product : Products()) {
        SCOPED_TRACE(product.name);
        // Exactly the price: a dearer product would be refused, and a cheaper one would leave
        // diamonds over.
        SetItemCount(kDiamonds, product.diamonds);
        product.open();
        // Taken after opening, since opening the red packet may already have added its free gift.
        const std::map<int, int> before = Counts(product);
        chargePoints.clear();
        // Starts at 1 because the double tap is the last video: 8 videos make seven single taps
        // here and one double tap.
        for (int video = 1; video < product.videos; ++video) {
            Tap(product.button, 3);
        }
        DoubleTap(product.button);

        EXPECT_EQ(chargePoints, product.chargePoint ? std::vector{product.chargePoint} : std::vector<int>{});
        for (const auto& [itemId, count] : before) {
            const int added = product.goods.contains(itemId) ? product.goods.at(itemId) : 0;
            const int spent = itemId == kDiamonds ? product.diamonds : 0;
            // The tank pack gives 450 + 0 - 450 = 0 diamonds; the birthday pack gives 0 + 10 - 0 =
            // 10.
            EXPECT_EQ(ItemCount(itemId), count + added - spent) << "item " << itemId;
            held[itemId] = ItemCount(itemId);
        }
        EXPECT_FALSE(IsShown(product.panel));
    }
    EXPECT_GT(GameDataSave::GetLevel(kTank, 0), 1);

    Reboot();
    ListenForCharges();
    for (const auto& [itemId, count] : held) {
        EXPECT_EQ(ItemCount(itemId), count) << "item " << itemId;
    }
    // Buying the red packet turned it back to its free side, and that has to survive the restart
    // as well.
    EXPECT_FALSE(Data::self->beGiftYSQPayment);
    EXPECT_TRUE(PanelGiftRole2WD::beBuyGiftWD);
    EXPECT_EQ(LPlayerUtils::GetInt("HaveGiftDino"), 1);
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("BUYXUNKAIGIFT"));
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("ISGETVIDEOGIFT"));

    // What is sold once is not sold again: no charge, no diamonds, no goods.
    for (const Product& product : Products()) {
        // Leaves the tank, birthday and support packs; the plane pack is skipped because it is
        // earned by eight videos.
        if (!product.soldOnce || product.videos > 1) {
            continue;
        }
        SCOPED_TRACE(product.name);
        // The price is in hand again, so that only the earlier purchase can stop the sale.
        SetItemCount(kDiamonds, product.diamonds);
        product.open();
        const std::map<int, int> before = Counts(product);
        chargePoints.clear();
        DoubleTap(product.button);
        EXPECT_TRUE(chargePoints.empty());
        EXPECT_EQ(Counts(product), before);
        CloseAllPanels();
    }
}

// Each refusal is tried twice over the whole table, once for each answer of the store. The panel
// has to stay open, so that the player can try again.
TEST_F(EveryProductTest, ACancelledOrFailedPurchaseChangesNothing) {
    for (const char* answer : {"2", "4"}) {
        SCOPED_TRACE(answer);
        const std::string settings = fmt::format(
            R"({{"online": true, "host": {{"returns": {{"getPcardType": "CM"}}, "answers": {{"doCharge": "{}"}}}}}})",
            answer);
        // The first pass starts the game; the second changes the settings of a running one, which
        // takes a reboot and a new listener.
        if (std::string_view(answer) == "2") {
            Start(settings);
        } else {
            Configure(settings);
            Reboot();
            ListenForCharges();
        }
        for (const Product& product : Products()) {
            // True for the tank pack, the crossover pack and the highest-level offer. Products
            // paid by video have neither a charge nor a shortage to test and are skipped.
            const bool hasShortage = product.diamonds > 0 && product.videos == 1;
            if (!product.chargePoint && !hasShortage) {
                continue;
            }
            SCOPED_TRACE(product.name);
            // One diamond short, as 449 for a price of 450; products for money start with none.
            SetItemCount(kDiamonds, product.diamonds > 0 ? product.diamonds - 1 : 0);
            product.open();
            const std::map<int, int> before = Counts(product);
            // Read after opening, because taking the red packet's free gift sets this flag.
            const bool wasPaying = Data::self->beGiftYSQPayment;
            chargePoints.clear();
            Tap(product.button, 3);
            // A refused charge still reached the store and is recorded, whereas a shortage of
            // diamonds is noticed before any charge.
            EXPECT_EQ(chargePoints.size(), product.chargePoint ? 1u : 0u);
            EXPECT_EQ(Counts(product), before);
            EXPECT_EQ(Data::self->beGiftYSQPayment, wasPaying);
            EXPECT_TRUE(IsShown(product.panel));
            if (hasShortage) {
                EXPECT_TRUE(HasOpened("PanelRMBTips"));
            }
            // The panel is still open after a refusal and would lie under the next row's panel.
            CloseAllPanels();
        }
    }
}

}  // namespace
