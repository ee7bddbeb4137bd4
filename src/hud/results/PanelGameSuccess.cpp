/*
 * Pays out and records a won chapter, then reveals the result in timed stages. A closing story may
 * take the place of the panel at first; otherwise opening updates the save, hides the stages and
 * starts the reveal routine. That routine shows levelTargetStars, which the update has worked out,
 * and ends with a card or a pushed gift. A video can later pay the same reward lines once more.
 */
#include "hud/results/PanelGameSuccess.h"

#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/story/StoryDialogMgr.h"
#include "flow/teach/PanelTeach.h"
#include "framework/ui/ClickRouter.h"
#include "hud/GamePanel.h"
#include "hud/results/SettleReward.h"
#include "hud/results/SettleStars.h"
#include "hud/results/SettleTarget.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/collection/MyDataSup.h"
#include "state/items/LItemManager.h"

REGISTER(PanelGameSuccess, PayoutScreen,
         FIELDS(titleTF, settleStars, nextLevelTF, passLevelTF, renderLigtht, bntDoubleVideo),
         STATE(self, levelTargetStars), CALLS(BtnVideoDoubleReward),
         CALL_AS("OpenPanel", [] { PanelGameSuccess::OpenPanel(false); }));

namespace {

constexpr int kLastStoryChapter = 24;

// How long each stage of the reveal has to itself
constexpr float kBackgroundSeconds = 0.4f;
constexpr float kStarsSeconds = 1.5f;
constexpr float kGoalsSeconds = 0.3f;
constexpr float kRewardSeconds = 0.8f;
constexpr float kButtonsSeconds = 0.3f;

}  // namespace

void PanelGameSuccess::OpenPanel(bool isFromCJQv) {
    const int chapterI = Data::self->selectChapterI;
    // If the story opens, the test ends there and no panel is looked up or created.
    if (PanelStoryDialog::OpenPanel(chapterI, DialogPath::Path_ChapterEnd) || !FindOrCreate()) {
        return;
    }
    self->openPanel(isFromCJQv);
    if (StoryDialogMgr::self) {
        StoryDialogMgr::self->SetShowDialogFlag(chapterI);
    }
}

void PanelGameSuccess::OnOpened() {
    VideoPlayerManager::PlayVideoAds(VideoPosition::结算界面插屏);
}

void PanelGameSuccess::openPanel(bool isFromCJQv) {
    GamePanel::self->SetJoySticMove();
    Owner().Show();
    Data::self->UpdateGamePlayRoleHp();
    GamePanel::TakeBackTrialRoles();
    // Works out the reward and the stars, so it has to come before the log reads Coins() and
    // before the reveal starts.
    updateGameData();
    initPanelAni();
    Logment::GetInstance().SetDeathLog(true, settleReward->Coins());
    RetireLessons();
    renderLigtht->SetActive(!ChapterMgr::self->GetChapterHaveRealLight(Data::self->selectChapterI));
    Run(showPanelAni(isFromCJQv));
}

void PanelGameSuccess::updateGameData() {
    // The diamonds depend on the progress from before this win.
    settleReward->GetRewardData();
    const int chapterI = Data::self->selectChapterI;
    // Only a win in the chapter right after the furthest one passed moves the progress. With 3
    // passed, winning 4 counts, while playing 2 again changes nothing.
    if (chapterI == GameDataSave::GetPassChapterI() + 1) {
        GameDataSave::AddPassChapterI(1, false);
    }
    levelTargetStars = SettleTarget::getSettleTarget(true);
    int& best = Data::self->chapterStars[chapterI];
    // Writes through the reference into the stored list and keeps the better result. With 3 stars
    // stored, a win with 2 leaves 3 there, while levelTargetStars stays 2 for the reveal.
    best = std::max(best, levelTargetStars);
    GameDataSave::SaveChapterStars();
}

void PanelGameSuccess::initPanelAni() {
    HideStages();
    titleTF->Hide();
    settleStars->Owner().Hide();
    bntDoubleVideo->Hide();
    // The last story chapter has no next level to offer, so the main button gets its other
    // caption.
    const bool isStoryOver = Data::self->selectChapterI == kLastStoryChapter;
    passLevelTF->SetActive(isStoryOver);
    nextLevelTF->SetActive(!isStoryOver);
}

Routine PanelGameSuccess::showPanelAni(bool isFromCJQv) {
    Data& data = *Data::self;
    co_await NextFrame();
    panel_bgTF->Show();
    co_await data.GameDelayTime(kBackgroundSeconds);

    titleTF->Show();
    settleStars->Owner().Show();
    settleStars->showStars(levelTargetStars);
    co_await data.GameDelayTime(kStarsSeconds);

    ShowGoals(false);
    co_await data.GameDelayTime(kGoalsSeconds);

    ShowReward();
    co_await data.GameDelayTime(kRewardSeconds);

    btnNextTF->Show();
    // Hidden until now, the button appears only if a video is there to be watched.
    bntDoubleVideo->SetActive(VideoPlayerManager::self->IsHaveVideo(VideoPosition::关卡结算双倍奖励));
    co_await data.GameDelayTime(kButtonsSeconds);

    ShowOffer(data.selectChapterI + 1);
    // The progress was already updated on opening, so 0 means that chapter 0 is the furthest one
    // passed. The finger therefore appears after each win there until chapter 1 is passed.
    if (data.selectChapterI == 0 && GameDataSave::GetPassChapterI() == 0) {
        PanelTeach::PointBeside(btnNextTF, TeachFingerDic::F_LeftDown);
    }
    // HandOutCard stands first so that it runs even on the way back from an offer. A card takes
    // the place of the pushed gift.
    if (!HandOutCard() && !isFromCJQv) {
        ShowPushGift();
    }
}

bool PanelGameSuccess::HandOutCard() {
    const std::optional<UDataCard> card = MyDataSup::GetCardInGameDone();
    if (card) {
        // The id is captured by value, so the callback does not depend on the local card, which is
        // gone once this method returns.
        UiMgr::self->OpenPanel("ShowGet_Window", [id = card->id] {
            ItemRewardWindow::isShowItem = false;
            ItemRewardWindow::curCardID = id;
        });
    }
    return card.has_value();
}

void PanelGameSuccess::BtnVideoDoubleReward() {
    PlayClickSound();
    // The second payment is made in the callback, from the same lines that the reward shows, so a
    // line of 50 adds another 50.
    VideoPlayerManager::PlayVideoAds(VideoPosition::关卡结算双倍奖励, Guarded([this] {
                                         for (const GameItemData& line : settleReward->gameItems) {
                                             LItemManager::Instance().AddItem(static_cast<int>(line.itemEnum),
                                                                              line.itemNum);
                                             UiMgr::Toast("观看视频成功获得双倍奖励");
                                         }
                                         settleReward->ShowPaidTwice();
                                         // With the button gone, the same win can't be doubled
                                         // again from here.
                                         bntDoubleVideo->Hide();
                                     }));
}

void PanelGameSuccess::BtnNext() {
    // Ignores clicks while canClick is false, so a press during that time neither logs nor leaves.
    if (canClick) {
        Logment::GetInstance().SendPageLog(false, "下一关按钮", "下一关");
        TakeFingerBack();
        Leave();
    }
}
