/*
 * Runs the services that all panels share, from one object that is kept across scenes. Each frame
 * it makes the chapter map once that is due, answers the back key, and lets go of the joystick and
 * the attack button when nothing is touched. Panels push back actions and hold tickets for them,
 * and the key runs the newest action unless something blocks it. Panels opened by name are copied
 * from hidden templates and remembered, while focus and pause notices are merged before they
 * silence or resume the sound.
 */
#include "framework/ui/UiMgr.h"

#include "engine/animation/Tween.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "flow/boot/PanelLoading.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/widgets/PanelShowTips.h"
#include "hud/GamePanel.h"
#include "menus/chapters/ChaptersMap.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "services/pay/Payment.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/Data.h"

ENUM(UiMgr::DialogueType, Player, FollowT, FollowC, Enemy);
ENUM(UiMgr::DialogueEnum, StartDia, EndDia, BossDia, TriggerDia);
ENUM(UiMgr::NumSpriteEnum, Yellow, Red, White, Green, CoinsNum, RMBNum, LevelNum, LvNum, HurtNum, PowerNum,
     RMB_YellowNum, HeartNum, BossHp, WaveNum, HitNum, TargetNum, ChapterNum, RMB_Blue, DistanceNum, EndLessWaveNum,
     EndLessWaveNum1);
RECORD(UiMgr::SkillAudio, FIELDS(audioClips));
RECORD(UiMgr::DialogueOfRole, FIELDS(speaker, word));
REGISTER(UiMgr, Component,
         FIELDS(uiCanvas, UICamera, panelLoading, panelShowTips, mapBackGround, mapBG, playerSkillAudios, gameBgAudio,
                BossBgAudio, cardIconList, itemIconList, partnerIconList, levelIconList),
         STATE(self, isOriresolution), CALLS(HidePanel, IsPanelOpen, Toast),
         CALL_AS("BackActionCount", [](UiMgr& manager) { return manager.PanelAction.Count(); }));

namespace {

constexpr float kPopInSeconds = 0.3f;

/// An active panel would be enabled as it is copied, before its arguments are stored.
void CheckIsHidden(std::string_view panelName) {
    if (Templates::Get(panelName).IsActive()) {
        Content::Document(panelName).Fail("a panel needs \"active\": false");
    }
}

const ContentCheck hiddenPanelCheck("panels", ".json", CheckIsHidden);

}  // namespace

void UiMgr::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void UiMgr::Start() {
    // Brings the sounds into line with the mute setting once, at the start.
    if (SoundEffectMgr::IsMute()) {
        SoundEffectMgr::self->SetAllSoundStop();
    } else {
        SoundEffectMgr::self->SetAllSoundPlay();
    }
    if (mapBackGround) {
        mapBackGround->Hide();
    }
    // The chapter map is hidden at start, so it is made after the first frame, which then comes sooner.
    chaptersDueFrame = Time::FrameCount() + 1;
}

void UiMgr::Update() {
    if (chaptersDueFrame > 0 && Time::FrameCount() >= chaptersDueFrame) {
        // Zero means that nothing is due. It is cleared before the work, so the map is tried once
        // only, even if no chapter panel can be made.
        chaptersDueFrame = 0;
        if (const Ref<PanelSelectChapter> chapters = PanelSelectChapter::FindOrCreate()) {
            chapters->chapterMap->InitChapters();
        }
    }
    if (Input::KeyPressed(Key::Escape)) {
        PressBack();
    }
    // However a release was lost, nothing stays held once all fingers are up.
    if (Input::TouchCount() == 0 && !Input::MouseHeld() && GamePanel::bePanelActive()) {
        // This runs in every frame without a touch, not just at the moment of release, so both
        // calls must bear being repeated.
        GamePanel::self->SetJoySticMove();
        GamePanel::self->AttackBtnUp();
    }
}

void UiMgr::PressBack() {
    const bool isPaying = Payment::GetInstance().GetIsPaying();
    const bool isTeaching = PanelTeach::bePanelActive();
    const bool isLoading = panelLoading && panelLoading->Owner().IsActive();
    const bool areButtonsOff = Data::self->beBtnDisable;
    WDebug::WLog(fmt::format("按了手机返回键：{}:{}:{}:{}", TextOf(isPaying), TextOf(isTeaching), TextOf(isLoading),
                             TextOf(areButtonsOff)));
    // Two windows take no back action and stay on top until their own buttons close them: the key would act on the
    // panel beneath, which would leave them over another screen. A window in front of the whole game answers the key
    // alone, even where a panel has opened beneath it since.
    if (isPaying || isTeaching || isLoading || areButtonsOff || backKeyHolders > 0 || IsPanelOpen("PanelMonthTips") ||
        IsPanelOpen(ItemRewardWindow::PanelName)) {
        return;
    }
    WDebug::WLog("执行退出按钮方法");
    if (!PanelAction.empty()) {
        // A copy, since a panel that closes removes its action.
        const Action back = PanelAction.Last().run;
        back();
    }
}

int UiMgr::PushPanelAction(Action back) {
    // The counter is raised before use, so the first ticket is 1 and 0 stays free to mean "no
    // action".
    PanelAction.Add({++lastTicket, std::move(back)});
    return lastTicket;
}

void UiMgr::RemovePanelAction(int& ticket) {
    if (ticket == 0) {
        return;
    }
    // The search goes by ticket and not by position: with 1, 2 and 3 on the list, taking off 2
    // leaves 3 on top, and the back key still runs 3.
    PanelAction.RemoveIf([ticket](const BackAction& action) { return action.ticket == ticket; });
    ticket = 0;
}

Ref<Object> UiMgr::CreatePanel(std::string_view panelName) {
    const Ref<Object> original = Templates::Find(panelName);
    // A template without a RectTransform cannot be laid out under the canvas, so it counts as not
    // found.
    if (!original || !original->Has<RectTransform>()) {
        return nullptr;
    }
    CheckIsHidden(panelName);
    return original->Copy(uiCanvas);
}

Ref<Object> UiMgr::GetPanel(std::string_view panelName) {
    const Ref<Object> placed = uiCanvas->Find(panelName);
    return placed ? placed : CreatePanel(panelName);
}

void UiMgr::OpenPanel(const std::string& panelName, const Action& beforeEvent, bool isBounce) {
    // This runs before the panel is looked up, and so even when the name turns out to be unknown.
    if (beforeEvent) {
        beforeEvent();
    }
    const auto known = PanelList.find(panelName);
    // An entry whose reference is empty is treated like an unknown name: a new copy is made and
    // takes its place in the list.
    const Ref<Object> panel = known != PanelList.end() && known->second ? known->second : CreatePanel(panelName);
    if (!panel) {
        WDebug::WLog("未发现当前名称的界面：" + panelName);
        return;
    }
    PanelList[panelName] = panel;
    panel->Show();
    if (isBounce) {
        // A pop-in that is still running would fight the new one over the scale, so it is ended
        // before the scale is set to 0.
        Tween::KillAll(panel);
        panel->SetLocalScale(0);
        // Real time keeps the panel growing while game time stands still. OutBack goes a little
        // past full size before it settles at 1.
        Tween::Scale(panel, 1, kPopInSeconds).SetEase(Ease::OutBack).SetRealTime();
    }
}

void UiMgr::HidePanel(const std::string& panelName) {
    const auto known = PanelList.find(panelName);
    if (known != PanelList.end() && known->second) {
        known->second->Hide();
    } else {
        WDebug::WLog("没有打开当前界面：" + panelName);
    }
}

bool UiMgr::IsPanelOpen(const std::string& panelName) const {
    const auto known = PanelList.find(panelName);
    return known != PanelList.end() && known->second && known->second->IsActive();
}

void UiMgr::ClearToasts() {
    if (self && self->panelShowTips) {
        self->panelShowTips->HideAll();
    }
}

void UiMgr::Toast(std::string word) {
    self->panelShowTips->ShowWordTips(std::move(word));
}

void UiMgr::OnFocus(bool hasFocus) {
    HearNotice(isFoucs, isPase, hasFocus);
}

void UiMgr::OnPause(bool isPaused) {
    // The pause flag has the opposite sense of the focus flag, so it is turned round: both notices
    // then say whether the game resumes.
    HearNotice(isPase, isFoucs, !isPaused);
}

void UiMgr::HearNotice(bool& heard, bool& heardOther, bool isResumed) {
    // When the focus goes first, isFoucs is set and the game is silenced. The pause notice that
    // follows finds isFoucs set, clears both flags and does nothing more. The pair works the same
    // in the other order. Two notices of the same kind in a row both act, as only the other kind's
    // flag is tested.
    if (heardOther) {
        heard = false;
        heardOther = false;
    } else {
        heard = true;
        PaseGame(isResumed);
    }
}

void UiMgr::PaseGame(bool isResumed) {
    if (isResumed) {
        // A muted game stays silent on resuming.
        if (!SoundEffectMgr::IsMute()) {
            SoundEffectMgr::self->SetAllSoundPlay();
            if (GamePanel::bePanelActive()) {
                // This comes after all sounds have been turned on, so that they do not override
                // what it hushes.
                GamePanel::self->KeepPauseHushed();
            }
        }
        return;
    }
    if (GamePanel::bePanelActive()) {
        GamePanel::self->FoucsStopGame();
    }
    // Silencing ignores the mute setting, as it changes nothing for a game that is already muted.
    SoundEffectMgr::self->SetAllSoundStop();
}
