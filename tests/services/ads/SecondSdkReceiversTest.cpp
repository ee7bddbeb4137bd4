/*
 * Sends the text messages of the second SDK to named objects and checks which calls reach the
 * game, the room listener or the static events. Tell finds the receiver by its object name, so the
 * object has to be spawned first. RecordingGame and RecordingRoom turn each call into a line of
 * text, and the tests compare those lines in order. Much of the input is malformed on purpose, to
 * fix which messages are dropped, which fall back to defaults and which still notify someone.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "services/ads/qix/PlayGame.h"
#include "services/ads/qix/QixPay.h"
#include "services/ads/qix/QixSDK.h"
#include "services/ads/qix/Receivers.h"
#include "tests/game_support/GameTest.h"

namespace {

using namespace qix;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game that writes down what the second SDK tells it.
class RecordingGame : public SDKCallback {
public:
    std::vector<std::string> heard;

    void OnMailCountChanged(int count) override { heard.push_back(fmt::format("mail {}", count)); }
    void UseUIMode(int modeId) override { heard.push_back(fmt::format("mode {}", modeId)); }
    // Each item becomes one line of type id, item id, count and the number of its kind, such as "1
    // 2 500 0". An empty list adds no line.
    void OnGotServerData(const std::string&, const List<GRewardItem>& items) override {
        for (const GRewardItem& item : items) {
            heard.push_back(
                fmt::format("{} {} {} {}", item.typeId, item.itemId, item.count, static_cast<int>(item.type)));
        }
    }
    std::string GetUserData() override { return "drops"; }
    void JumpPage(const std::string& data) override { heard.push_back("jump " + data); }
    int GetMaxScore() override { return 321; }
    // The two answers differ so that a test can tell which of the two levels was asked for.
    int GetGameLevel(bool isMax) override { return isMax ? 12 : 3; }
    void ShowTips(const std::string& tip) override { heard.push_back("tip " + tip); }
};

class SecondSdkTest : public UnbootedGameTest {
protected:
    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();

    // Messages to "inf" reach the game only after this call.
    void PlaceReceiver() { Spawn(R"({"name": "inf", "SDKCallbackInf": {}})")->Get<SDKCallbackInf>()->callback = game; }

    // Hands over the lines and empties the record, so each check sees only what came since the
    // last one.
    std::vector<std::string> Heard() { return std::exchange(game->heard, {}); }

    static void Tell(const std::string& object, const std::string& message, const std::string& text) {
        World::SendMessage(object, message, text);
    }
};

TEST_F(SecondSdkTest, RewardsAreTypedAndAMalformedAnswerCallsNobody) {
    PlaceReceiver();
    // An item reads type_item_count. For type 3 the item id decides the kind: -1, 0, 1 and 5 give
    // 4, 3, 2 and 0. A part that is no number counts as 0, as in "1_x_5", but an item with only
    // two parts drops the whole answer, including the good item before it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"status": 1, "data": ["1_2_500", "2_10_3", "3_-1_0", "3_0_0", "3_1_9", "3_5_1", "7_1_1", "1_x_5"]})",
         {"1 2 500 0", "2 10 3 1", "3 -1 0 4", "3 0 0 3", "3 1 9 2", "3 5 1 0", "7 1 1 6", "1 0 5 0"}},
        {R"({"status": "0", "data": ["1_2_500"]})", {}},
        {R"({"status": 1, "data": ["1_2_500", "1_2"]})", {}},
        {R"({"data": "1_2_5"})", {}},
        {"not json", {}},
        {"[1]", {}},
        {"", {}},
    };
    for (const auto& [text, heard] : cases) {
        Tell("inf", "giveUserReward", text);
        EXPECT_EQ(Heard(), heard) << text;
    }
    // An empty answer to a gift code shows the player a tip. The next message has no status at all
    // and its reward still arrives, so a missing status does not count as a refusal.
    Tell("inf", "onGotCDKey", "");
    Tell("inf", "onGotCDKey", R"({"data": ["1_1_7"]})");
    EXPECT_THAT(Heard(), ElementsAre("tip 无效的操作", "1 1 7 0"));
}

TEST_F(SecondSdkTest, ReductionsAndNumbersMustReadWhole) {
    PlaceReceiver();
    // Reductions are stricter than rewards: "5_x" is dropped and not read as a count of 0. Only
    // "5_3" gets through, as item 5, count 3, with type id 0 and kind 5.
    for (const char* text : {"5_3", "5_x", "5", "", "_"}) {
        Tell("inf", "reduceUserItems", text);
    }
    // Only "4" is a whole number, so the other two texts must not reach the game even as 0.
    for (const char* text : {"4", "x", ""}) {
        Tell("inf", "onMailCountChanged", text);
        Tell("inf", "UseUIMode", text);
    }
    Tell("inf", "jumpPage", "shop");
    EXPECT_THAT(Heard(), ElementsAre("0 5 3 5", "mail 4", "mode 4", "jump shop"));
}

TEST_F(SecondSdkTest, ThePackListIsKeptWhenThereIsOneAndAlwaysAnnounced) {
    PlaceReceiver();
    std::vector<std::string> announced;
    QixSDK::_onGotPackageListDataEvent.Add([&](const std::string& text) { announced.push_back(text); });
    // The values are stored as text, so the number 1 becomes "1", and the entry with an empty key
    // is left out.
    const std::string answer = R"({"status": 1, "param": {"a": 1, "b": "x", "": 2}})";
    Tell("inf", "onGotPackListData", answer);
    // An empty text is announced but must not wipe the list stored just before.
    Tell("inf", "onGotPackListData", "");
    EXPECT_EQ(QixSDK::serverControlData, answer);
    EXPECT_EQ(QixSDK::serverDynamicData, (std::map<std::string, std::string>{{"a", "1"}, {"b", "x"}}));
    // A param that is no object leaves the two stored entries in place, and listeners still hear
    // of it.
    Tell("inf", "onGotPackListData", R"({"param": [1]})");
    EXPECT_EQ(QixSDK::serverDynamicData.size(), 2U);
    EXPECT_THAT(announced, ElementsAre(answer, "", R"({"param": [1]})"));
}

TEST_F(SecondSdkTest, TheAnswerObjectKeepsMissedOrdersUntilSomeoneListens) {
    const Ref<Object> link = Spawn(R"({"name": "other", "SDKLinkUI": {}})");
    // The component renames its object, whatever name it was spawned with, because messages are
    // addressed to that fixed name.
    EXPECT_EQ(link->Name(), "SDKLinkUI");
    EXPECT_EQ(SDKLinkUI::Instance()->Owner().Name(), "SDKLinkUI");
    // Nobody listens yet, so the orders are kept in the sequence they came; the empty one is not
    // worth keeping.
    for (const char* orders : {"11_1", "", "12_2"}) {
        Tell("SDKLinkUI", "QixMissionOrders", orders);
    }
    EXPECT_THAT(QixSDK::missOrdersBeforeEventReg, ElementsAre("11_1", "12_2"));
    std::vector<std::string> heard;
    QixSDK::_onQixMissOrderEvent.Add([&](const std::string& text) { heard.push_back(text); });
    Tell("SDKLinkUI", "QixMissionOrders", "13_1");
    EXPECT_THAT(heard, ElementsAre("13_1"));
    // A new order goes straight to the listener. The two kept earlier are neither replayed nor
    // removed when someone starts to listen.
    EXPECT_EQ(QixSDK::missOrdersBeforeEventReg.Count(), 2);

    Tell("SDKLinkUI", "AddItem", R"({"data": ["1_1_7"]})");  // no receiver yet: nothing
    PlaceReceiver();
    // The answer object passes rewards on through the callback of the user, so a receiver in the
    // scene has to be entered here before anything arrives.
    QixSDK::user.callback = World::First<SDKCallbackInf>();
    Tell("SDKLinkUI", "AddItem", R"({"data": ["1_1_7"]})");
    Tell("SDKLinkUI", "getNeverReadMailNum", "");
    EXPECT_THAT(Heard(), ElementsAre("1 1 7 0", "mail 0"));
}

TEST_F(SecondSdkTest, ThePlayerQuestionsAnswerFromTheGame) {
    SDKGetterInf getter;
    // Without a game behind it the getter still answers, with an empty text or an empty JSON
    // object.
    EXPECT_EQ(getter.getUserData(), "");
    EXPECT_EQ(getter.GetActivityNeedDataJson(), "{}");
    getter.callback = game;
    const Json data = Json::Parse(getter.GetActivityNeedDataJson());
    EXPECT_EQ(data.Find("score")->Dump(), "321");
    EXPECT_EQ(data.Find("dropCount")->Dump(), "\"drops\"");
    // 12 is the answer for the highest level; the current one would be 3.
    EXPECT_EQ(data.Find("level")->Dump(), "12");
}

TEST_F(SecondSdkTest, PayItemsAreListedByKindAndIndexedByChargeId) {
    Spawn(R"({"QixPayConfig": {"isMIPay": false, "VxPayItems": [
        {"chargeId": 1, "isMonthly": true, "VxName": "month", "miName": "mi-month"},
        {"chargeId": 2, "VxName": "coins", "miName": "mi-coins"},
        {"chargeId": 3},
        {"chargeId": 2, "iosName": "ios-coins"}]}})");
    const QixPayConfig& config = *QixPayConfig::getInstance();
    // An item without a VxName keeps its place as an empty text, so positions match the configured
    // list.
    EXPECT_THAT(config.getAllCharges(), ElementsAre("month", "coins", "", ""));
    EXPECT_THAT(config.getAllCharges(true), ElementsAre("month"));
    // Charge id 2 occurs twice and the later item wins. The item with id 3 has no name of any sort
    // and is left out of the index, which leaves ids 1 and 2.
    EXPECT_EQ(QixPayConfig::payIndexMaps.size(), 2U);
    EXPECT_EQ(QixPayConfig::GetPayItem(2)->iosName, "ios-coins");
    EXPECT_EQ(QixPayConfig::GetPayItem(3), nullptr);
}

TEST_F(SecondSdkTest, PayAndShareAnswersReachTheirCallbacks) {
    const Ref<Object> pay = Spawn(R"({"name": "pay", "QixPayCallback": {}})");
    std::vector<std::string> heard;
    pay->Get<QixPayCallback>()->OnSuccessEvt = [&](const std::string& id) { heard.push_back("ok " + id); };
    pay->Get<QixPayCallback>()->OnFailEvt = [&](const std::string& id, const std::string& msg) {
        heard.push_back("fail " + id + "/" + msg);
    };
    Tell("pay", "OnSuccess", "g1");
    Tell("pay", "OnFail", R"({"goodsId": "g2", "msg": "no"})");
    // A failure that cannot be read is still reported, with both texts empty, so whoever waits for
    // the payment gets an answer.
    Tell("pay", "OnFail", "garbage");
    EXPECT_THAT(heard, ElementsAre("ok g1", "fail g2/no", "fail /"));

    // Only the exact text "1" means shared; "11" merely begins with it.
    for (const auto& [text, shared] : {std::pair{"1", true}, {"x", false}, {"11", false}}) {
        const Ref<Object> receiver = Spawn(R"({"name": "share", "OnShareResult": {}})");
        // Starts without a value, so a callback that never ran fails the check in the false cases
        // too.
        std::optional<bool> answer;
        receiver->Get<OnShareResult>()->callback = [&](bool isShared) { answer = isShared; };
        Tell("share", "OnResult", text);
        Tell("share", "OnResult", text);
        // The receiver is gone after a frame, which leaves the name free for the one spawned in
        // the next pass.
        RunFrames(1);
        EXPECT_EQ(answer, shared) << text;
        EXPECT_FALSE(World::Find("share")) << text;
    }
}

/// A room listener that writes down each event.
class RecordingRoom : public OnPlayGameListener {
public:
    std::vector<std::string> heard;

    // The space after the event is written even when the value is empty, hence "start " and "error
    // " in the expected list. Ids follow after another space, joined by commas.
    void Note(const std::string& event, const std::string& value = "", const Ids& ids = {}) {
        heard.push_back(event + " " + value + (ids.empty() ? "" : " " + Join(ids, ",")));
    }
    void OnNoLogin() override { Note("noLogin"); }
    void OnInRoomError() override { Note("roomError"); }
    void OnRoomCreated(const std::string& roomId) override { Note("created", roomId); }
    void OnPeerJoined(const std::string& roomId, const Ids& peerIds) override { Note("joined", roomId, peerIds); }
    void OnRoomConnecting(const std::string& roomId) override { Note("connecting", roomId); }
    void OnConnectedToRoom(const std::string& roomId) override { Note("connectedTo", roomId); }
    void OnPeersConnected(const std::string& roomId, const Ids& peerIds) override { Note("peers", roomId, peerIds); }
    void OnRoomConnected(const std::string& roomId) override { Note("connected", roomId); }
    void OnGameStart() override { Note("start"); }
    void OnLeftRoom(const std::string& roomId) override { Note("left", roomId); }
    void OnDisconnectedFromRoom(const std::string& roomId) override { Note("disconnected", roomId); }
    void OnPeerLeft(const std::string& roomId, const Ids& peerIds) override { Note("peerLeft", roomId, peerIds); }
    void OnPeersDisconnected(const std::string& roomId, const Ids& peerIds) override { Note("gone", roomId, peerIds); }
    void OnJoinedRoom(const std::string& roomId) override { Note("joinedRoom", roomId); }
    void OnError(const std::string& message) override { Note("error", message); }
    void OnMessage(const std::string& id, const std::string& name, const std::string& message) override {
        Note("message", id + "/" + name + "/" + message);
    }
};

TEST_F(SecondSdkTest, RoomMessagesReachTheListenerAndTheStaticCallbacks) {
    const Ref<Object> room = Spawn(R"({"name": "room", "OnPlayGameSDKCallback": {}})");
    const auto listener = std::make_shared<RecordingRoom>();
    room->Get<OnPlayGameSDKCallback>()->mListener = listener;
    std::vector<std::string> created;
    PlayGameAPI::onRoomCreated = [&](const std::string& roomId) { created.push_back(roomId); };
    Tell("room", "OnGameStart", "");
    Tell("room", "OnRoomCreated", R"({"status": 1, "data": "r1"})");
    // The ids are a JSON list packed inside a string and have to be parsed a second time. When
    // that fails, as in the next message, the event still arrives, just without ids.
    Tell("room", "OnPeerJoined", R"({"data": "r1", "ids": "[\"a\",\"b\"]"})");
    Tell("room", "OnPeerLeft", R"({"data": "r1", "ids": "[oops"})");
    Tell("room", "OnMessage", R"({"data": "hi", "id": "p7", "name": "Li"})");
    Tell("room", "OnError", "not json");
    EXPECT_THAT(listener->heard,
                ElementsAre("start ", "created r1", "joined r1 a,b", "peerLeft r1", "message p7/Li/hi", "error "));
    EXPECT_THAT(created, ElementsAre("r1"));
    // The callback is static and holds a reference to a local list, so it has to be cleared before
    // the test returns.
    PlayGameAPI::onRoomCreated = {};

    // A status that is present but no number reads as 0, while a missing one or text that is not
    // JSON gives -1.
    const std::pair<std::string, int> statuses[] = {
        {R"({"status": "x"})", 0}, {"{}", -1}, {"[", -1}, {R"({"status": 2})", 2}};
    for (const auto& [text, status] : statuses) {
        EXPECT_EQ(SDKMessage::Parse(text).status, status) << text;
    }
}

}  // namespace
