/*
 * Drives the SDK layer from both sides: calls going out to Java are compared as text, and answers
 * are played back into its handlers by name. The tests cover start-up choices, redeem codes,
 * charges, one-shot receivers and logs, then the two paths over HTTP and the archive of the saved
 * settings. Answers often arrive only when messages are delivered or frames run, so the order of
 * sending, running and checking matters throughout. The HTTP tests talk to a small local server,
 * and the archive tests exchange real files in the data folder.
 */
#include <thread>

#include "engine/platform/Compression.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/reflect/ClassInfo.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/Logment.h"
#include "services/log/StepLoggerManager.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/TarvelManager.h"
#include "state/items/LItemManager.h"
#include "tests/services/sdk/SdkTest.h"
#include "tests/support/OneShotServer.h"
#include "tests/support/ZipOf.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

TEST_F(SdkTest, StartUpChoosesTheStoreAndTheOperatorOverridesIt) {
    // The publisher names one store while the channel id given by the host names an operator, and
    // the operator wins.
    Start(R"({"publisher": {"symbol": "Baidu"}, "host": {"returns": {"getChannelId": "2000000"}}})");
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, IsSupersetOf(
                           {"initAPIT(object,1001,'')", "init(object,true)", "getPacksListT('onGotPackageListData')"}));
    EXPECT_EQ(LBaseData::gameChannel, LGameChannel::联通);
    TarvelManager& manager = TarvelManager::GetInstance();
    manager.ShowServerControl();
    EXPECT_TRUE(manager.beRepairBtn);
    // Setting up the payment switches clears what the server control had just turned on.
    manager.initPusePaymentData();
    EXPECT_FALSE(manager.beRepairBtn || manager.beShowVipGet);
}

TEST_F(SdkTest, TheSettingsReachTheStartUpSwitches) {
    // The section has to be an object; a bare value is refused while the settings are read.
    EXPECT_THROW(Configure(R"({"startUp": true})"), ContentError);
    Start(R"({"startUp": {"popUpPayment": true}})");
    TarvelManager::GetInstance().initPusePaymentData();
    EXPECT_TRUE(TarvelManager::GetInstance().beStationBuy);
}

TEST_F(SdkTest, ACodeIsRedeemedOnceWithItsBadEntriesSkipped) {
    // An entry is kind, item and count. Those without a readable count are skipped, the one for
    // item 10 included, so its level stays as it was. The two diamond entries both count: 7 and -2
    // leave 5.
    Start(R"({"host": {"codes": {"MIXED": ["1_2_500", "1_2_x", "2_10_", "1_2", "1_1_7", "1_1_-2"]}}})");
    const int level = LItemManager::Instance().GetItem(10)->Level();
    std::vector<std::string> answers;
    TakeCalls();
    Sdk().GetCDKeyData("MIXED", [&](bool, const std::string& answer) { answers.push_back(answer); });
    EXPECT_THAT(TakeCalls(), ElementsAre("getCDKeyT('MIXED','OnGotCDKeyData')"));
    Java::DeliverMessages();
    // The same answer once more: the request is already settled, so neither the goods nor the
    // toast may come twice.
    Tell("OnGotCDKeyData", answers.at(0));
    EXPECT_THAT(TakeToasts(), Contains(HasSubstr("恭喜你获得金币x500")).Times(1));
    // Asking for the used code again gets the error toast, and the first callback is not called a
    // second time.
    TarvelManager::GetInstance().GetCDKey("MIXED");
    Java::DeliverMessages();
    EXPECT_THAT(TakeToasts(), ElementsAre("兑换码错误"));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(ItemCount(kCoins), 500);
    EXPECT_EQ(ItemCount(kDiamonds), 5);
    EXPECT_EQ(LItemManager::Instance().GetItem(10)->Level(), level);
}

TEST_F(SdkTest, EachDiscountPaysItsOwnGoods) {
    Start();
    // Sent without being delivered at once, so this discount is still under way when the next one
    // comes in.
    Java::Send(LTarvel::kObjectName, "discount", R"({"chargeId": 13, "data": "1_2_100"})");
    Tell("discount", R"({"chargeId": 13, "data": "1_2_7"})");  // refused as busy
    RunFrames(2);
    EXPECT_EQ(ItemCount(kCoins), 100);
    // A charge without goods must not pay those of the one before: the coins stay at 100. The
    // charge id is set twice in total, because the refused discount never got that far.
    Tell("discount", R"({"chargeId": 13})");
    RunFrames(2);
    EXPECT_EQ(ItemCount(kCoins), 100);
    EXPECT_THAT(TakeCalls(), Contains("setChargeId(13)").Times(2));
}

TEST_F(SdkTest, TheFirstConditionThatDecidesAChargeHolds) {
    Start();
    SetItemCount(kCoins, 1);
    // With one coin and no diamonds, "1_2_0" alone refuses, but followed by "0_0_0" it allows. An
    // unmet condition therefore only passes the decision on, and a list that ends undecided is a
    // no. An empty list allows, and a condition with too few parts refuses.
    const std::pair<const char*, bool> cases[] = {{"", true},      {"1_2_0", false},  {"1_2_0,0_0_0", true},
                                                  {"1_1_0", true}, {"1_999_0", true}, {"0_0", false}};
    for (const auto& [conditions, allowed] : cases) {
        TakeCalls();
        // The text is conditions, parameter and the name of the Java method that gets the verdict.
        Tell("IsCanDoCharge", std::string(conditions) + "|p|checked");
        EXPECT_THAT(TakeCalls(), ElementsAre(fmt::format("checked('p',{})", allowed))) << conditions;
    }
}

TEST_F(SdkTest, NoHandlerMindsRubbish) {
    Start();
    // Covers empty text, wrong JSON types, cut-off JSON, numbers beyond int, bytes that are not
    // UTF-8 and input long or deep enough to exhaust a careless parser. Each handler gets each of
    // them, and the coins must still be 0 at the end.
    const std::string rubbish[] = {"",
                                   "null",
                                   "[1]",
                                   "{",
                                   R"({"status":1,"data":["1_2_5)",
                                   "2_-2147483648",
                                   "||",
                                   "\xff\xfe",
                                   R"({"status":[],"param":7,"data":{},"chargeId":"x","old":1,"name":{}})",
                                   R"({"status":1,"param":{"a":null},"data":[null,[],"1_2_99999999999"]})",
                                   std::string(200000, '['),
                                   std::string(200000, '9')};
    for (const char* handler :
         {"onGotPackageListData", "OnGotCDKeyData", "AddItem", "reduceUserItems", "discount", "IsCanDoCharge",
          "IsNameOK", "OnGotValidateVIPStatusData", "OnUIDChanged", "onGotInitLog", "LeShiLoginStatus",
          "CallCommonMethodCallback", "OnGotTotelPriceFromServer", "OnDownloadGameArchiveFileResult", "OnGotRankInfo",
          "GetNeverReadMailNum"}) {
        for (const std::string& text : rubbish) {
            Tell(handler, text);
        }
    }
    // The same for values Java returns directly: a number in place of text, and a call that
    // throws, both end in the empty default.
    Configure(R"({"host": {"returns": {"getUid": 7, "getNeverReadMailNum": {"throws": "down"}}}})");
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_EQ(Sdk().GetUnReadMailNum(), 0);
    EXPECT_EQ(ItemCount(kCoins), 0);
}

TEST_F(SdkTest, ReceiversOfOneTickHearOnlyTheirOwnFirstAnswer) {
    Start();
    std::string heard;
    const auto makeReceiver = [&] {
        // Sets the same moment before each name, so a name made from the time alone would come out
        // twice.
        WallClock::Set(DateTime(2027, 3, 5));
        return LSDK_StringCallback::NameFor("tag", [&](const std::string& answer) { heard += answer; });
    };
    const std::string first = makeReceiver();
    Java::Send(makeReceiver(), "OnResult", "b");
    Java::Send(first, "OnResult", "a");
    Java::Send(first, "OnResult", "again");
    RunFrames(1);
    // The answers arrive in the order they were sent, and "again" is dropped because the first
    // receiver has had its answer.
    EXPECT_EQ(heard, "ba");
}

TEST_F(SdkTest, SpendsAndJumpsAreLoggedWithThePageOnTop) {
    Start();
    TakeCalls();
    const Ref<Object> shop = Spawn(R"({"LLogPage": 4})");
    Spawn(R"({"LLogPage": 9})");
    // Page 4 lies beneath page 9, so hiding it leaves 9 on top: the page id is set again, but no
    // new page log is written.
    shop->Hide();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("setMapid(4)", "writePageLog(4)", "setMapid(9)", "writePageLog(9)", "setMapid(9)"));
    // Gaining coins logs nothing; the spend below makes the whole batch of calls, with page 9 as
    // its path.
    LItemManager::Instance().AddItem(kCoins, 50);
    LItemManager::Instance().UseItem(kCoins, 30, LogData::Get(LPayReason::升级物品, 10, 1));
    EXPECT_THAT(TakeCalls(),
                ElementsAre("initLogT(2)", "setConsumeHeroId('4_10')", "setConsumeCardNum(2)", "setConsumeItemId(10)",
                            StartsWith("setConsumeDistance("), "setConsumeDiamondNum(30)", "setConsumePath(9)",
                            StartsWith("setConsumeMaxLevel("), "sendLogT(2,'OnSendLogResult')"));
    // Offline and with one setter throwing, the remaining fields are still set and the log is
    // still sent.
    Configure(R"({"online": false, "host": {"returns": {"setPageTo": {"throws": "down"}}}})");
    Logment::GetInstance().SetDeathLog(true, 5);
    Logment::GetInstance().SendPageLog(false, "开始", "备注");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("initLogT(8)", "setPageType(2)", "setPageFrom('关卡界面')", "setPageTo('开始')",
                            "setPageRemark('备注')", "sendLogT(8,'OnSendLogResult')"));
}

class FormPostTest : public SdkTest {
protected:
    static std::string SettingsFor(const OneShotServer& server, const char* branch) {
        // The doubled braces are literal ones for fmt; only the branch and the port are filled in.
        return fmt::format(R"({{"services": "{}", "publisher": {{"userServer": "127.0.0.1", "userServerPort": {}}}}})",
                           branch, server.port);
    }

    void RunUntil(const std::function<bool()>& isDone) {
        // Sleeps a millisecond between frames to give the real network time, and gives up after
        // 5000 of them. It does not fail by itself, so the caller has to check the outcome
        // afterwards.
        for (int frame = 0; frame < 5000 && !isDone(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(FormPostTest, AStepIsPostedAndRemembered) {
    OneShotServer server("200 OK");
    Start();
    StepLoggerManager::Instance()->SendStep(3);  // no host yet
    // A step that could not be sent must not be marked as sent, or it would never be sent again.
    EXPECT_FALSE(StepLoggerManager::Instance()->IsStepSend(3));
    Configure(SettingsFor(server, "Device"));
    StepLoggerManager::Instance()->SendStep(3);
    // Waits for the stored mark, which is what makes IsStepSend true and lasts beyond this run.
    RunUntil([] { return Store::GetInt("Step_Logger_31") == 1; });
    EXPECT_TRUE(StepLoggerManager::Instance()->IsStepSend(3));
    EXPECT_THAT(
        server.Finish(),
        AllOf(StartsWith("POST /game/addInitLog "),
              ContainsRegex("versionCode=1&app_id=&channel_id=&imei=[0-9a-f]{32}&type=3&mobile=.*&ram=[0-9]+$")));
}

TEST_F(FormPostTest, TheEditorRedeemsOverHttpAndNeverCallsJava) {
    OneShotServer server("200 OK", R"({"status":"1","data":["1_1_20"]})");
    Start(R"({"services": "Editor"})");
    Configure(SettingsFor(server, "Editor"));
    // The ampersand must be escaped as %26, or the server would read the rest of the code as
    // another field. The callback is empty, and the goods are paid all the same.
    Sdk().GetCDKeyData("A&B", {});
    RunUntil([] { return ItemCount(kDiamonds) != 0; });
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    EXPECT_THAT(server.Finish(),
                AllOf(StartsWith("POST /bigtolk/getCDKey "), HasSubstr("app_id=1001&channel_id=9000000&data="),
                      EndsWith("&payLimit=0&uid=100000001&cdkey=A%26B")));
    // Nothing was taken before this point, so the calls of start-up are covered too.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

class ArchiveTest : public SdkTest {
protected:
    // Every archive test finds the game already started when its body begins.
    ArchiveTest() { Start(); }

    static std::string Folder() { return Files::DataFolder() + "/archive/"; }
    static std::string AnswerFor(const std::string& path) {
        return Json::MakeObject({{"path", path}, {"key", "k"}}).Dump();
    }

    /// Gives the "sdk_code".
    int Download(const std::string& answer) {
        // Stays 0 if the callback never runs, which no expected code equals.
        int code = 0;
        // Keeps the host from answering, so that the answer passed in is the one that settles the
        // request.
        Java::Hold("downloadGameArchiveFileT");
        Sdk().downloadGameArchiveFile("k", Folder() + "save.bin", [&](bool, const std::string& text) {
            code = *ServerAnswer(text).Int("sdk_code");
        });
        Tell("OnDownloadGameArchiveFileResult", answer);
        RunFrames(1);
        return code;
    }

    // Writes the bytes compressed with LZMA, as a downloaded package would lie on disk, and gives
    // the answer that points at it. Each call overwrites the same file.
    static std::string Packed(const std::string& bytes) {
        Files::Write(Folder() + "download", Lzma::Compress(bytes));
        return AnswerFor(Folder() + "download");
    }
};

TEST_F(ArchiveTest, AnUploadComesBackOnce) {
    // The markup characters have to survive the trip through the exported XML.
    Store::SetString("motto", "前进 <&>");
    TakeCalls();
    Sdk().uploadGameArchiveFile(2, "", {});
    EXPECT_EQ(TakeCalls().back(),
              "uploadGameArchiveFileT('" + Folder() + "settings_back',2,'OnUploadGameArchiveFileResult')");
    Store::SetString("motto", "lost");
    EXPECT_EQ(Download(AnswerFor(Folder() + "settings_back")), 1);
    EXPECT_EQ(Store::GetString("motto"), "前进 <&>");
    Store::SetString("motto", "newer");
    // The download is over, so a repeated answer must not put the old settings back over newer
    // ones.
    Tell("OnDownloadGameArchiveFileResult", AnswerFor(Folder() + "settings_back"));
    EXPECT_EQ(Store::GetString("motto"), "newer");
}

TEST_F(ArchiveTest, OnlyASoundPackageReplacesAnything) {
    Store::SetInt("stars", 3);
    // The package holds 3 stars while the store has 9, so the star count tells whether the
    // settings were replaced.
    const std::string settings = Store::ExportXml();
    Store::SetInt("stars", 9);
    // Each code marks one stage: -105 an empty answer, -100 no path, -101 no key, -102 no such
    // file, -103 contents that cannot be used, -104 no settings inside.
    EXPECT_EQ(Download(""), -105);
    EXPECT_EQ(Download(R"({"key":"k"})"), -100);
    EXPECT_EQ(Download(R"({"path":"p"})"), -101);
    EXPECT_EQ(Download(AnswerFor(Folder() + "missing")), -102);
    EXPECT_EQ(Download(Packed(ZipOf({{"settings.xml", "<cut"}, {"b", "bin"}}))), -103);
    EXPECT_EQ(Download(Packed(ZipOf({{"b", "bin"}}))), -104);
    // The settings are sound here, but the other entry's name climbs out of the folder, so the
    // whole package is refused and nothing of it is applied.
    EXPECT_EQ(Download(Packed(ZipOf({{"settings.xml", settings}, {"../escaped", "bin"}}))), -103);
    EXPECT_FALSE(Files::Exists(Folder() + "../escaped") || Files::Exists(Folder() + "save.bin"));
    EXPECT_EQ(Store::GetInt("stars"), 9);
    EXPECT_EQ(Download(Packed(ZipOf({{"b", "bin"}, {"settings.xml", settings}}))), 1);
    EXPECT_EQ(Store::GetInt("stars"), 3);
    // The other entry lands at the path the caller asked for, not under its own name in the
    // package.
    EXPECT_EQ(Files::Read(Folder() + "save.bin"), "bin");
}

}  // namespace
