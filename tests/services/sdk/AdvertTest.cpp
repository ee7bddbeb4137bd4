/*
 * Follows a rewarded video from the button through the Java call to the payout, with the daily
 * cap, failures, repeated answers and the host's sheets along the way. Watch plays the video and
 * delivers the queued Java messages, so the answer has normally arrived when it returns. Tests
 * that need control over the answer hold or silence ShowWithCallbackName, read the receiver's name
 * from the recorded call and send to it themselves. One paid video is worth 10 diamonds, which is
 * what the item counts below rest on.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "framework/time/TimeScale.h"
#include "host/HostSheet.h"
#include "services/ads/VideoBtn.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/ads/qix/QixSDK.h"
#include "services/channels/UserJumpAPI.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AdvertTest : public SdkTest {
protected:
    static void Watch(Ref<Object> button) {
        button->Get<VideoBtn>()->PlayVideo();
        Java::DeliverMessages();
    }

    Ref<Object> SpawnButton() { return Spawn(R"({"VideoBtn": {"pos": "坦克界面免费钻石"}})"); }
};

TEST_F(AdvertTest, PaysUpToTheDailyCap) {
    WallClock::Set(DateTime(2027, 3, 5));
    Start();
    const Ref<Object> button = SpawnButton();
    TakeCalls();
    Watch(button);
    // The first press asks for the positions before it shows the advert.
    EXPECT_THAT(TakeCalls(), ElementsAre("getVideoPosInfo()", StartsWith("ShowWithCallbackName(-1,'AdCallback_")));
    Watch(button);
    Watch(button);
    TakeCalls();
    TakeToasts();
    // The fourth video of the day is refused before Java is asked, with only a toast to show for
    // it, so the diamonds stay at 3 x 10.
    Watch(button);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeToasts(), ElementsAre("已达视频播放上限，请明日再来！"));
    EXPECT_EQ(ItemCount(kDiamonds), 30);
    // A restart on the same day keeps the cap, so the count must outlive the process; a restart on
    // the next day finds it lifted.
    for (const int day : {5, 6}) {
        WallClock::Set(DateTime(2027, 3, day));
        Reboot();
        EXPECT_EQ(VideoPlayerManager::self->GetIsVideoLimit(VideoPosition::坦克界面免费钻石), day == 5);
    }
}

TEST_F(AdvertTest, TheCapIsLiftedAtMidnightWithTheGameKeptOpen) {
    WallClock::Set(DateTime(2027, 3, 5, 23, 50));
    Start();
    const Ref<Object> button = SpawnButton();
    for (int watched = 0; watched < 3; ++watched) {
        Watch(button);
    }
    EXPECT_TRUE(VideoPlayerManager::self->GetIsVideoLimit(VideoPosition::坦克界面免费钻石));
    // No restart here: the day has to be compared when the limit is asked for, not just at
    // start-up. The fourth video then brings the diamonds to 40.
    WallClock::Set(DateTime(2027, 3, 6, 0, 5));
    EXPECT_FALSE(VideoPlayerManager::self->GetIsVideoLimit(VideoPosition::坦克界面免费钻石));
    Watch(button);
    EXPECT_EQ(ItemCount(kDiamonds), 40);
}

TEST_F(AdvertTest, AFailurePaysNothingAndSaysWhy) {
    Start();
    const Ref<Object> button = SpawnButton();
    // Each row is a piece of the host's settings with the toasts it must lead to. An answer that
    // cannot be read stays silent, while unreadable position data is reported as a loading error.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("advert": "OnFail")", {"播放失败Video"}},
        {R"("advert": "OnCD")", {"播放失败Video"}},
        {R"("advert": "OnLimit")", {"已达视频播放上限，请明日再来", "播放失败Video"}},
        {R"("advert": "OnPlaying")", {"其他广告播放中，请稍后重试", "播放失败Video"}},
        {R"("answers": {"ShowWithCallbackName": "x"})", {}},
        {R"("returns": {"getVideoPosInfo": "[-2,"})", {"广告加载出错，请稍后重试"}},
    };
    for (const auto& [host, toasts] : cases) {
        Configure(R"({"host": {)" + host + "}}");
        Watch(button);
        EXPECT_EQ(TakeToasts(), toasts) << host;
    }
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    EXPECT_EQ(VideoPlayerManager::self->GetAllPlayVideoCount(), 0);
    // The last row's settings still hold, so a button spawned with unreadable position data hides
    // itself.
    EXPECT_FALSE(SpawnButton()->IsActive());
}

TEST_F(AdvertTest, ARepeatedAnswerPaysOnceEvenWhenTheButtonIsGone) {
    Start();
    const Ref<Object> button = SpawnButton();
    // Keeps the host from answering, so that the test can send two answers of its own.
    Java::Hold("ShowWithCallbackName");
    Watch(button);
    button->Destroy();
    RunFrames(1);
    // The receiver's name is the first quoted argument, and therefore piece 1 when the call is
    // split at the quotes. It stays valid after the button is destroyed.
    const std::string receiver = Split(TakeCalls().back(), "'")[1];
    Java::Send(receiver, "OnVIPSkip", "1");
    Java::Send(receiver, "OnSuccess", "1");
    RunFrames(1);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
}

TEST_F(AdvertTest, TheHostsSheetsHoldTheGameAndGiveItBack) {
    Start(R"({"host": {"sheets": true}})");
    int backs = 0;
    // Empties the back actions, so that the one pushed next is the only one to count.
    UiMgr::self->PanelAction = {};
    UiMgr::self->PushPanelAction([&] { ++backs; });
    Watch(SpawnButton());
    RunSeconds(1);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    // After one second the sheet is still open: the game is paused and nothing is paid yet.
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    UserJumpAPI::jumpUserprivacyPage();
    EXPECT_TRUE(HostSheet::IsOpen());
    Input::InjectKey(Key::Escape, true);
    RunFrames(1);
    EXPECT_FALSE(HostSheet::IsOpen() || TimeScale::GetCurIsPause());
    // The key closed the sheet without running the panel's action or taking it off the list.
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), 1);
}

/// A panel may open beneath a sheet, as the day's sign-in does when the title comes in: one press still closes the
/// sheet alone, and the next one that panel.
TEST_F(AdvertTest, OnePressAnswersASheetAloneThoughAPanelOpenedBeneathIt) {
    Start(R"({"host": {"sheets": true}})");
    int backs = 0;
    UiMgr::self->PanelAction = {};
    UserJumpAPI::jumpUserprivacyPage();
    RunFrames(1);
    UiMgr::self->PushPanelAction([&] { ++backs; });
    // The key is released as well, so that the second press counts as a new one.
    const auto pressBack = [this] {
        Input::InjectKey(Key::Escape, true);
        Input::InjectKey(Key::Escape, false);
        RunFrames(2);
    };
    pressBack();
    EXPECT_FALSE(HostSheet::IsOpen());
    EXPECT_EQ(backs, 0);
    pressBack();
    EXPECT_EQ(backs, 1);
}

}  // namespace

namespace {

TEST_F(AdvertTest, TwoAdvertsAskedInOneTickAreAnsweredApart) {
    Start(R"({"host": {"answers": {"ShowWithCallbackName": null}}})");
    TakeCalls();
    WallClock::Set(DateTime(2027, 3, 5));
    std::vector<std::string> heard;
    for (const int slot : {-1, -2}) {
        // The slot is captured by value, because the callbacks run after the loop has ended.
        qix::QixSDK::ShowAdAndVideo(slot, [&heard, slot](bool succeeded, qix::PushType, qix::AdPlayResultCode, int) {
            heard.push_back(fmt::format("{} {}", slot, succeeded));
        });
    }
    std::vector<std::string> receivers;
    for (const std::string& call : TakeCalls()) {
        receivers.push_back(Split(call, "'")[1]);
    }
    ASSERT_EQ(receivers.size(), 2U);
    EXPECT_NE(receivers[0], receivers[1]);
    // The answers go out in reverse order, so a mix-up of the two receivers would show in the slot
    // and result that are heard.
    Java::Send(receivers[1], "OnFail", "1");
    Java::Send(receivers[0], "OnSuccess", "1");
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("-2 false", "-1 true"));
}

}  // namespace
