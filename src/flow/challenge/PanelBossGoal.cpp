/*
 * Runs the panel from which the daily boss fight is started. The day's counts and the marks for
 * the first and second challenge are kept in Store. Opening the panel first settles whether a new
 * day has begun, then chooses between the start and video buttons, then shows the goal and the
 * reward. A watched video only stores a chance; the next start uses it up. BtnStart checks the
 * roles, sets the marks, counts the fight and hands over to ChapterMgr, while NextFightsRow works
 * out beforehand which reward row those steps will lead to.
 */
#include "flow/challenge/PanelBossGoal.h"

#include <fmt/format.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterGoal.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/WDebug.h"
#include "framework/ui/ClickRouter.h"
#include "hud/relive/PanelGameRepair.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "services/utility/USDKUtils.h"
#include "state/Data.h"
#include "state/tables/BossChallengeData.h"
#include "state/tables/Constant.h"

REGISTER(PanelBossGoal, StackedPanel,
         FIELDS(bossObj, showTime, btnStart, videoObj, textHint, targetText, rewardPieceTF, rewardCoinsTF, rewardTitle),
         STATE(self, isGetVideoChance, canGetNextDayReward),
         CALLS(OnClickStartGame, OnClickVideoGetCount, ClosePanel, ClearData, showLevelTarget),
         CALL_AS("OpenPanel", [] { PanelBossGoal::OpenPanel(); }));

void PanelBossGoal::OnCreate() {
    WhenClicked(btnStart, WithClickSound([this] { OnClickStartGame(); }, ClickSound::Click));
    WhenClicked(videoObj, WithClickSound([this] { OnClickVideoGetCount(); }));
}

void PanelBossGoal::ClosePanel() {
    PlayClickSound();
    exitPanel();
}

void PanelBossGoal::openPanel() {
    Owner().Show();
    // Init comes before the buttons and the reward, because both read the counts that it sets back
    // on a new day.
    Init();
    if (bossObj) {
        bossObj->Hide();
        Run(ShowBoss());
    }
    SetBtnObjActive(Store::GetInt(kFreeUsedKey) == 0);
    // This has to follow SetBtnObjActive, which shows one of the two buttons and hides the hint.
    // Here both buttons go and the hint comes back.
    if (IsDayUsedUp()) {
        WDebug::WLog("当天挑战次数已用完");
        btnStart->Hide();
        videoObj->Hide();
        textHint->Owner().Show();
    }
    showLevelTarget();
    ShowReward();
}

void PanelBossGoal::OnClosed() {
    if (bossObj) {
        bossObj->Hide();
    }
}

Routine PanelBossGoal::ShowBoss() {
    co_await Seconds(showTime);
    bossObj->Show();
}

void PanelBossGoal::Init() {
    const std::string stamp = DayStamp();
    const std::string stored = Store::GetString(kSameDayKey);
    // Only equality matters: with the same stamp the counts stay as they are, and a stamp that
    // differs in either direction starts a new day.
    if (stored == stamp) {
        return;
    }
    // A save from before the date was stamped whole holds the day as year + month + day added: on a day whose numbers
    // add up to it, the day it was stamped most likely, it is taken for today's and only written anew.
    if (stored == SummedDayStamp()) {
        Store::SetString(kSameDayKey, stamp);
        return;
    }
    // Before the first challenge ever the key is not 1, so a change of day alone does not open the
    // way to the second challenge.
    if (Store::GetInt(kFirstChallengeKey) == 1) {
        canGetNextDayReward = true;
    }
    // A fight paid for by a video is kept into the new day, where it is the day's first video fight.
    Store::SetString(kSameDayKey, stamp);
    // Zeroing both gives the free fight back and lets the video fights be counted from the start.
    Store::SetInt(kVideoCountKey, 0);
    Store::SetInt(kFreeUsedKey, 0);
}

void PanelBossGoal::SetBtnObjActive(bool isFreeLeft) {
    isGetVideoChance = Store::GetInt(kVideoChanceKey) == 1;
    // The start button needs a free fight or a stored video chance. With the free fight used and
    // no chance stored, both are false and the video button takes its place.
    const bool offersStart = isGetVideoChance || isFreeLeft;
    btnStart->SetActive(offersStart);
    videoObj->SetActive(!offersStart);
    textHint->Owner().Hide();
}

void PanelBossGoal::OnClickVideoGetCount() {
    VideoPlayerManager::PlayVideoAds(VideoPosition::关卡界面免费钻石, Guarded([this] { OnVideoWatched(); }));
}

void PanelBossGoal::OnVideoWatched() {
    // The chance is stored before SetBtnObjActive runs, since that method reads it again from
    // Store. Being stored, it also outlasts the panel until BtnStart clears it.
    Store::SetInt(kVideoChanceKey, 1);
    isGetVideoChance = true;
    SetBtnObjActive(true);
}

void PanelBossGoal::BtnStart(bool showRepairTank, bool showRepairPlane) {
    PanelTeach::SetFreeTeach(nullptr, {}, false, TeachFingerDic::F_RightUp);
    Data& data = *Data::self;
    for (const RoleType type : {RoleType::T_Tank, RoleType::T_Plane}) {
        const bool isChecked = type == RoleType::T_Tank ? showRepairTank : showRepairPlane;
        const int roleI = data.RoleInUse(type);
        // The tank is checked before the plane. The first checked role with no hit points opens
        // the repair panel and ends the start before anything has been counted or marked.
        if (isChecked && data.SaveOf(type, roleI).Hp <= 0) {
            Logment::GetInstance().SendPageLog(false, "开始", "角色被动修复界面");
            PanelGameRepair::OpenPanel(type, roleI);
            return;
        }
    }
    Logment::GetInstance().SendPageLog(false, "开始", "游戏界面");
    exitPanel();
    if (PanelSelectChapter::self) {
        PanelSelectChapter::self->exitPanel();
    }
    data.endlessMode = false;
    data.selectChapterI = data.BossLevel;

    // The else keeps one start from setting both marks: once the first key is 1,
    // StartsSecondChallenge could otherwise hold within the same call.
    if (Store::GetInt(kFirstChallengeKey) == 0) {
        Store::SetInt(kFirstChallengeKey, 1);
    } else if (StartsSecondChallenge()) {
        Store::SetInt(kSecondChallengeKey, 1);
    }
    if (!CountFight()) {
        return;
    }
    // The chance may be cleared only after CountFight, which reads it to tell a free fight from a
    // video fight.
    Store::SetInt(kVideoChanceKey, 0);
    isGetVideoChance = Store::GetInt(kVideoChanceKey) == 1;
    SendPageLog("BossPanelBossGoal", "StartBtn", "Boss活动关开始按钮");
    ChapterMgr::self->loadGameLevel(data.selectChapterI);
}

bool PanelBossGoal::CountFight() {
    // A stored video chance is spent before the free fight, which then stays available. The free
    // fight leaves the video count alone.
    if (Store::GetInt(kFreeUsedKey) == 0 && Store::GetInt(kVideoChanceKey) == 0) {
        Store::SetInt(kFreeUsedKey, 1);
        return true;
    }
    const int count = VideoChallengeCount() + 1;
    Store::SetInt(kVideoCountKey, count);
    // The count already includes this fight, so reaching the limit is still allowed. With a limit
    // of 3 and 2 counted, this start makes 3 and goes ahead.
    if (count > Data::self->maxVideoChanllengeCount) {
        UiMgr::Toast("当天观看次数已用完");
        return false;
    }
    return true;
}

bool PanelBossGoal::StartsSecondChallenge() const {
    // The two keys alone would already hold right after the first start. The flag, which Init sets
    // on a new day, keeps a rematch on the same day from passing as the second challenge.
    return Store::GetInt(kFirstChallengeKey) == 1 && Store::GetInt(kSecondChallengeKey) == 0 && canGetNextDayReward;
}

const BossRewardData& PanelBossGoal::NextFightsRow() const {
    const BossChallengeData& tables = *BossChallengeData::self;
    // BtnStart sets the second mark only when the fight starts, so the coming mark is asked for
    // here as well.
    const bool isFirstTable = Store::GetInt(kSecondChallengeKey) != 1 && !StartsSecondChallenge();
    const List<BossRewardData>& rows = isFirstTable ? tables.firstRewardDatas : tables.secondRewardDatas;
    // The next fight is a video fight once the free one is used, or while one paid for by a video is kept.
    const bool isVideoFight = Store::GetInt(kFreeUsedKey) != 0 || Store::GetInt(kVideoChanceKey) == 1;
    // The added 1 stands for the step that CountFight will take. With the free fight used and one
    // video fight counted, 1 + 1 picks row 2; a free fight on a fresh day picks row 0.
    const int fight = VideoChallengeCount() + (isVideoFight ? 1 : 0);
    // Fights beyond the table keep to its last row. The table needs at least one row, or the index
    // would be -1.
    return rows[std::min(fight, rows.Count() - 1)];
}

// What the win pays at once, as the reward panel counts it: one fragment, or its coins or diamonds.
// With the day's fights used up no win is left to pay today, and the hint stands alone.
void PanelBossGoal::ShowReward() {
    const bool isFightLeft = !IsDayUsedUp();
    const BossRewardData& row = NextFightsRow();
    const bool isReplaced = row.IsReplaced();
    rewardTitle->SetActive(isFightLeft);
    rewardPieceTF->SetActive(isFightLeft && !isReplaced);
    rewardCoinsTF->SetActive(isFightLeft && isReplaced);
    if (isReplaced) {
        // Whatever is not coins is shown as diamonds. A count of 200 coins reads "金币X200".
        const bool isCoins = row.replaceItem == ReplaceItem::金币;
        ShowItem(*rewardCoinsTF, Sprite::Load(isCoins ? "icons/coin" : "icons/diamond"),
                 fmt::format("{}X{}", isCoins ? "金币" : "钻石", row.replaceCount));
    } else {
        ShowItem(*rewardPieceTF, Constant::self->getItemImg(static_cast<int>(row.getItemId)), "碎片X1");
    }
}

void PanelBossGoal::ShowItem(Object& item, Sprite icon, const std::string& amount) {
    // Both reward objects must have a child "Icon" with an Image and a child "Count" with a Text.
    item.Find("Icon")->Get<Image>()->sprite = std::move(icon);
    item.Find("Count")->Get<Text>()->SetText(amount);
}

void PanelBossGoal::ClearData() {
    // Only the video count is cleared; the day's stamp, the free fight and a stored chance stay.
    Store::SetInt(kVideoCountKey, 0);
}

void PanelBossGoal::showLevelTarget() {
    // Reads the boss chapter directly, as selectChapterI points to it only once BtnStart has run.
    targetText->SetText(GoalOf(ChapterMgr::self->chaptersCtrl[Data::self->BossLevel]));
}

std::string PanelBossGoal::DayStamp() {
    return DateTime::Now().ToString("yyyy-MM-dd");
}

std::string PanelBossGoal::SummedDayStamp() {
    const DateTime today = DateTime::Now();
    // Different days can share a sum: 2027-03-05 gives 2027 + 3 + 5 = 2035, and so does
    // 2027-04-04.
    return std::to_string(today.Year() + today.Month() + today.Day());
}

int PanelBossGoal::VideoChallengeCount() {
    return Store::GetInt(kVideoCountKey);
}

bool PanelBossGoal::IsDayUsedUp() {
    return VideoChallengeCount() >= Data::self->maxVideoChanllengeCount;
}

bool PanelBossGoal::IsFirstRewardTable() {
    // Meant for after a start: before the first challenge ever this is false, although
    // NextFightsRow already picks the first table.
    return Store::GetInt(kFirstChallengeKey) == 1 && Store::GetInt(kSecondChallengeKey) != 1;
}

// The utility library's SDK copy keeps these logs; where no scene starts it, they are not sent.
void PanelBossGoal::SendPageLog(const std::string& from, const std::string& to, const std::string& mark) {
    USDKUtils::ULogSender::SendPageLog(false, from, to, mark);
}
