/*
 * Checks which store class the copy picks for a publisher symbol and which Java calls that store
 * makes, then where the copy's payment and store objects live in the scene. The parameterized test
 * takes the manager through Initialize, login, account switch, pause and exit, emptying the call
 * record between the stages. The two plain tests compare the copy's objects with those of the SDK
 * layer, because the two share one payment object but not one store manager.
 */
#include <typeinfo>

#include "engine/scene/World.h"
#include "services/channels/LSDKManager.h"
#include "services/pay/LJavaInterface.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LBaseData.h"
#include "services/utility/UJavaInterface.h"
#include "services/utility/UPayment.h"
#include "services/utility/UPaymentSDK.h"
#include "services/utility/USDKManager.h"
#include "services/utility/USDKUtils.h"
#include "tests/services/utility/CopyTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of the store table: the symbol goes into the settings and the other fields are expected
// results.
struct StoreCase {
    const char* symbol;
    LGameChannel channel;
    // The Java calls that Initialize alone makes.
    std::vector<std::string> init;
    // The calls of Login, SwitchAccount and OnGamePause together, so a store that ignores some of
    // them just has a shorter list.
    std::vector<std::string> login;
    // Left at the base class for symbols that have no store class of their own in the copy.
    const std::type_info* kind = &typeid(USDKInstance);
};

class CopyStoreTest : public CopyTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(CopyStoreTest, TheCopyKnowsOnlySomeStoresAndCallsTheirJavaClasses) {
    const StoreCase& store = GetParam();
    StartCopy(fmt::format(R"({{"publisher": {{"symbol": "{}"}}}})", store.symbol));
    EXPECT_EQ(USDKUtils::curChannel, store.channel);
    const Ref<USDKManager> manager = USDKManager::Instance();
    manager->Initialize();
    // A reference to the instance is needed: typeid of a polymorphic object gives its real class,
    // while typeid of the handle would give the handle's type.
    const USDKInstance& made = *manager->sdkInstance;
    EXPECT_EQ(typeid(made), *store.kind);
    EXPECT_EQ(TakeCalls(), store.init);
    manager->sdkInstance->Login();
    manager->sdkInstance->SwitchAccount();
    manager->sdkInstance->OnGamePause();
    EXPECT_EQ(TakeCalls(), store.login);
    // The exit expectation is the same for each store, which is why it has no field in the table.
    manager->sdkInstance->ExitGame();
    EXPECT_THAT(TakeCalls(), ElementsAre("exitGame(object)")) << "through the copy's payment wrapper";
}

// Opening the role page sends the player's figures first and the page request last. The figures
// are zero or empty because no game is plugged in.
const std::vector<std::string> kRolePage = {"setPlayerScore(0)",  "setPlayerDayCharge(0)",  "setPlayerTotalPrice(0)",
                                            "setPlayerLevel(0)",  "setPlayerDropCount('')", "setPlayerData('')",
                                            "showWebPage('role')"};

// "qq" and "tencent" end at the default channel with no calls, exactly like "desktop".
INSTANTIATE_TEST_SUITE_P(
    Copy, CopyStoreTest,
    testing::Values(
        StoreCase{"Baidu", LGameChannel::百度, {"init(object,true)"}, {"gamePause()"}, &typeid(UBaiduSDKInstance)},
        StoreCase{
            "qihoo", LGameChannel::奇虎360, {"init(object)"}, {"isLandScapeLogin(true)"}, &typeid(UQihooSDKInstance)},
        StoreCase{"anzhi", LGameChannel::安智包, {"init(object)"}, {"login()"}, &typeid(UAnZhiSDKInstance)},
        StoreCase{"momo", LGameChannel::陌陌包, {}, {"momoLogin()"}, &typeid(UMomoSDKInstance)},
        StoreCase{"letv", LGameChannel::乐视, {}, {"leShiLogin()", "leShiSwitchUser()"}, &typeid(ULeTVSdkInstance)},
        StoreCase{"pps", LGameChannel::PPS, {}, kRolePage, &typeid(UPPSSDKInstance)},
        StoreCase{"qq", LGameChannel::默认, {}, {}}, StoreCase{"tencent", LGameChannel::默认, {}, {}},
        StoreCase{"desktop", LGameChannel::默认, {}, {}}));

TEST_F(CopyTest, TheCopyJoinsThePaymentObjectThatJavaAnswersOnce) {
    StartCopy();
    // Java finds its receiver by this name, so the copy's components have to sit on the object
    // that already bears it.
    const Ref<Object> receiver = World::Find(USDKLinker::kPaymentObjectName);
    ASSERT_TRUE(receiver);
    EXPECT_TRUE(receiver->Has<LJavaInterface>()) << "the SDK layer's object is used, not a second one";
    const Ref<UPayment> payment = receiver->Get<UPayment>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(UPayment::Instance(), payment);
    EXPECT_EQ(payment->paySDK, Ref<PaymentSDK>(receiver->Get<UPaymentSDK>()));
    EXPECT_EQ(UJavaInterface::self, receiver->Get<UJavaInterface>());
    // Sharing the object does not merge the singletons: each library keeps its own payment
    // instance.
    EXPECT_NE(LPayment::Instance(), Ref<LPayment>(payment));
    PlaceLinker();
    EXPECT_EQ(receiver->GetAll<UPayment>().Count(), 1) << "a second linker adds nothing";
}

TEST_F(CopyTest, TheCopysStoreLayerLivesOnAnObjectOfItsOwn) {
    StartCopy(R"({"publisher": {"symbol": "anzhi"}})");
    const Ref<USDKManager> manager = USDKManager::Instance();
    EXPECT_EQ(USDKManager::Instance(), manager);
    // The owner has a general name, so the test also checks that the SDK layer's manager is not on
    // it.
    EXPECT_EQ(manager->Owner().Name(), "SDKManager");
    EXPECT_FALSE(manager->Owner().Has<LSDKManager>());
    EXPECT_EQ(LBaseData::gameChannel, LGameChannel::安智包);
    // Destroying the copy's object and running a frame must leave the SDK layer's manager with its
    // symbol.
    manager->Owner().Destroy();
    RunFrames(1);
    EXPECT_EQ(LSDKManager::Instance()->scriptDefineSymbol, "anzhi") << "the SDK layer's manager stays";
}

}  // namespace
