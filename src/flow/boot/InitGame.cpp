/*
 * Runs the boot sequence as a small state machine that Update steps once a frame. Nothing starts
 * until the agreement is accepted; then SetUpScene either shows the comic and stays in Waiting, or
 * goes straight to Ready. Ready leads to BeginLoad, Loading polls the scene load through
 * UpdateLoad, and EnterMenus ends in Done. The comic leaves Waiting through BtnBack, or when its
 * last page sets loadState from outside.
 */
#include "flow/boot/InitGame.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/boot/BareBoot.h"
#include "flow/boot/UserAgreementPanel.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "menus/main/PanelMainMenu.h"
#include "services/log/StepLoggerManager.h"

ENUM(InitGame::LoadState, Done, Waiting, Ready, Loading);
REGISTER(InitGame, Component,
         FIELDS(siGeAni, btnBack, ShowAniAgain, progress, progaressIma, ProgressText, progressparticle, particle_load,
                particle_end),
         STATE(loadState), CALLS(BtnBack));

namespace {

constexpr const char* kComicSeenKey = "beShowAnimation";
constexpr float kComicAspect = 1.7777778f;
constexpr float kSecondsBeforeSkipping = 2;
constexpr float kCreepPerFrame = 0.001f;
constexpr int kStepSceneSetUp = 2;
constexpr int kStepLoading = 3;

}  // namespace

void InitGame::Start() {
    // This object drives the load of the next scene, so it has to outlive the change.
    Owner().KeepAcrossScenes();
    After(kSecondsBeforeSkipping, [this] { beCanClick = true; });
    // A narrower screen, such as 4:3 with 1.33, clears the flag that SetUpScene needs to show the
    // comic.
    if (Screen::Aspect() < kComicAspect) {
        UiMgr::self->isOriresolution = false;
    }
    if (!UserAgreementPanel::IsAccepted()) {
        UserAgreementPanel::OpenPanel();
    }
}

void InitGame::Update() {
    if (!UserAgreementPanel::IsAccepted()) {
        return;
    }
    // The exchange lets the set-up run once, in the first frame that finds the agreement accepted.
    if (!std::exchange(isInit, true)) {
        SetUpScene();
    }
    if (loadState == LoadState::Ready) {
        BeginLoad();
    } else if (loadState == LoadState::Loading) {
        UpdateLoad();
    }
}

void InitGame::BtnBack() {
    // Presses in the first two seconds are ignored. The Waiting test keeps a late press from
    // setting Ready again and starting BeginLoad a second time.
    if (beCanClick && loadState == LoadState::Waiting) {
        siGeAni->Hide();
        loadState = LoadState::Ready;
    }
}

void InitGame::SetUpScene() {
    const bool isComicDue = Store::GetString(kComicSeenKey) != "1" || ShowAniAgain;
    StepLoggerManager::Instance()->SendStep(kStepSceneSetUp);
    if (isComicDue && UiMgr::self->isOriresolution) {
        WDebug::WLog("播放首次四格动画");
        siGeAni->Show();
        progress->Hide();
        // Stored as the comic starts, not as it ends, so leaving halfway still counts as seen.
        Store::SetString(kComicSeenKey, "1");
        // The back key skips the comic as its button does.
        comicBackTicket = UiMgr::self->PushPanelAction(Guarded([this] { BtnBack(); }));
    } else {
        WDebug::WLog("首次播放完毕");
        progress->Show();
        // Update tests the state after this call, so BeginLoad follows in the same frame.
        loadState = LoadState::Ready;
    }
    SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_Menu);
    progaressIma->SetFillAmount(DisplayProgress);
    ShowPercent();
}

void InitGame::BeginLoad() {
    // Takes the comic's skip off the back key's list, whether the comic was skipped or ran to its
    // end. The ticket is still 0 if there was no comic.
    UiMgr::self->RemovePanelAction(comicBackTicket);
    progress->Show();
    btnBack->Hide();
    loadState = LoadState::Loading;
    StepLoggerManager::Instance()->SendStep(kStepLoading);
}

void InitGame::UpdateLoad() {
    // Keeping the handle makes this start one load, though the method runs each frame.
    if (!SceneAsyncOperation) {
        SceneAsyncOperation = Scenes::LoadAsync("UIScene");
    }
    const float loaded = SceneAsyncOperation->progress;
    if (loaded < 1) {
        // The bar jumps up to the real progress, then creeps so that it does not seem stuck: from
        // 0.05 to a loaded 0.3, then 0.301 and 0.302 while the load stays there.
        DisplayProgress = DisplayProgress < loaded ? loaded : DisplayProgress + kCreepPerFrame;
    } else {
        EnterMenus();
    }
    ShowPercent();
    progaressIma->SetFillAmount(DisplayProgress);
    // Places the particle between the two markers by the bar's fill: from x 100 to 500, a fill of
    // 0.25 puts it at 200.
    const float tip = Lerp(particle_load->Position().x, particle_end->Position().x, progaressIma->FillAmount());
    progressparticle->SetPosition(WithX(progressparticle->Position(), tip));
}

void InitGame::EnterMenus() {
    loadState = LoadState::Done;
    Owner().Hide();
    // The three objects are looked up by name and used unchecked, so they have to exist under
    // these names by the time the load reports 1.
    HandInPools(*World::Find("UiPool"), *World::Find("ObjectPool"), *World::Find("PathPool"));
    PanelMainMenu::OpenPanel(false);
}

void InitGame::ShowPercent() {
    ProgressText->SetText(fmt::format("{}%", ToInt(progaressIma->FillAmount() * 100)));
}
