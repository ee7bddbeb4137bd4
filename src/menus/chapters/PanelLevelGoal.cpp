/*
 * Runs the goal screen of a normal chapter from opening to play. openPanel fills the texts and
 * starts the intro, and BtnStart then either sends the player to repair a broken role or closes
 * this screen and the map and loads the level. The level comes from Data::selectChapterI, while
 * chapterId feeds the title here, so the two must agree on entry.
 */
#include "menus/chapters/PanelLevelGoal.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "hud/relive/PanelGameRepair.h"
#include "menus/chapters/LevelTarget.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "state/Data.h"

REGISTER(PanelLevelGoal, GoalScreen, FIELDS(chanpterNumTX, levelTarget), STATE(self, chapterId),
         CALL_AS("OpenPanel", [] { PanelLevelGoal::OpenPanel(Data::self->selectChapterI); }));

namespace {

constexpr int kNoChapterPassed = -1;

}  // namespace

void PanelLevelGoal::openPanel(int id) {
    // A call while the screen is already up only refreshes it, without a second video request.
    if (!bePanelActive()) {
        Owner().Show();
        VideoPlayerManager::PlayVideoAds(VideoPosition::关卡介绍界面插屏);
    }
    chapterId = id;
    chanpterNumTX->SetText(std::to_string(chapterId + 1));
    levelTarget->showDetials();
    PlayIntro(kNoChapterPassed);
}

void PanelLevelGoal::BtnStart(bool showRepairTank, bool showRepairPlane) {
    TakeFingerBack();
    if (const std::optional<Role> broken = BrokenRole(showRepairTank, showRepairPlane)) {
        Logment::GetInstance().SendPageLog(false, "开始", "角色被动修复界面");
        PanelGameRepair::OpenPanel(broken->roleType, broken->roleI);
        return;
    }
    Logment::GetInstance().SendPageLog(false, "开始", "游戏界面");
    exitPanel();
    PanelSelectChapter::self->exitPanel();
    // Set before loading, so that a mode left over from an endless run does not carry into the
    // chapter.
    Data::self->endlessMode = false;
    ChapterMgr::self->loadGameLevel(Data::self->selectChapterI);
}

void PanelLevelGoal::Leave() {
    Logment::GetInstance().SendPageLog(false, "返回按钮", "关卡界面");
    exitPanel();
    // The screen took the finger from the map's start button; back on the map, it points there again.
    if (PanelSelectChapter::bePanelActive()) {
        PanelSelectChapter::self->PointAtStart();
    }
}
