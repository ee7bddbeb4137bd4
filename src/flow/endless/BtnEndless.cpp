/*
 * Takes the player from the start button into an endless run. The mode flag goes up first, then a
 * routine loads the scene behind the loading panel. The callback given to that load sets up the
 * chapter data, the trial tank, the endless manager and the roles in a fixed order, and the two
 * menu panels are closed after it.
 */
#include "flow/endless/BtnEndless.h"

#include "engine/reflect/Register.h"
#include "flow/boot/GamePlayers.h"
#include "flow/boot/PanelLoading.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/story/PanelStoryDialog.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/weather/WeatherMgr.h"

REGISTER(BtnEndless, Component, CALLS(btnWujin));

namespace {

constexpr int kTrialTank = Data::MaxPlayer - 1;
constexpr int kEndlessStory = -1;  // in place of a chapter index

}  // namespace

void BtnEndless::btnWujin() {
    Data::self->endlessMode = true;
    Run(StartRun());
}

Routine BtnEndless::StartRun() {
    co_await LoadScene(kSceneName);
    GamePanel::OpenPanel();
}

Routine BtnEndless::LoadScene(const std::string& sceneName) {
    const Ref<PanelLoading> loading = UiMgr::self->panelLoading;
    loading->openPanel();
    WeatherMgr::Instance->Init();
    co_await loading->LoadScene(sceneName, [] {
        ChapterMgr::self->SetInitData();
        InitTryRole();
        // The manager sets its Instance when the new scene creates it, so this call belongs in the
        // load callback and not before the load.
        EndLessModeMgr::Instance->Init();
        ChapterMgr::PlaceRoles(Data::self->curPlayerI, Data::self->curFollowCI);
        GamePanel::OpenPanel();
        PanelStoryDialog::ReadySpeakers(kEndlessStory);
        std::ranges::fill(Data::self->endLessRewardItemData, 0);
    });
    // This button's own screen goes once the loading screen has, and this routine with it.
    if (PanelLevelGoalEndLess::self) {
        PanelLevelGoalEndLess::self->exitPanel();
    }
    if (PanelSelectChapter::self) {
        PanelSelectChapter::self->Owner().Hide();
    }
}

void BtnEndless::InitTryRole() {
    GamePlayers& roles = *GamePlayers::self;
    // The copy is made only for a player who does not own this tank, and a copy that is already
    // there is kept.
    if (!GameDataSave::BeHas(RoleType::T_Tank, kTrialTank) && !roles.tryGameObj) {
        roles.tryGameObj = roles.players[kTrialTank]->Copy(kZero, kNoRotation);
        roles.tryGameObj->Hide();
    }
}
