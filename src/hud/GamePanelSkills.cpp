// The four skill buttons: their cooldowns and covers, and the tip that one is ready.

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiProbe.h"
#include "flow/teach/TeachEnum.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

namespace {

constexpr float kTipSeconds = 5;

// Lists one cooldown per skill, none shorter than the given floor: with a floor of 0.5, a skill of
// 0.2 seconds gets 0.5.
List<float> CooldownsOf(const Data::PlayerProperty& role, float shortest) {
    List<float> cooldowns;
    for (const Data::PlayerProperty::SkillProperty& skill : role.SkillPropertys) {
        cooldowns.Add(std::max(skill.SkillCD, shortest));
    }
    return cooldowns;
}

void CallOut(int skill) {
    SoundEffectMgr::self->SetPlayEffectAC(UiMgr::self->playerSkillAudios[0].audioClips[skill]);
}

bool HasMerged() {
    return Player::self->id == Player::kRacerId && Player::self->curDragonGodState == LongShenState::机甲;
}

/// Shown, and not under the pause dialog, a lesson's veil or another panel: the skill key presses the button only then.
bool CanBeTapped(Object& button) {
    const std::optional<Rect> rect = button.IsShown() ? UiProbe::ScreenRect(button) : std::nullopt;
    return rect && UiProbe::Reaches(rect->Center(), button);
}

}  // namespace

// Must run again whenever the tank or companion in use changes, since the lengths are copied here
// and not looked up later. The new lists of remaining times start at 0, which IsReady takes as
// ready. The companion's one list of cooldowns serves its ground skill and its sky skill, but each
// has its own remaining time.
void GamePanel::GetSkillCD() {
    const Data& data = *Data::self;
    const Data::PlayerProperty& tank = data.PlayerPropertys[data.curPlayerI];
    playerSkillCD = CooldownsOf(tank, minSkillCD);
    followCSkillCD = CooldownsOf(data.FollowCPropertys[data.curFollowCI], minSkillCD);
    followCFlySkilCD = followCSkillCD;
    playerSkillIsInCD = List<float>(playerSkillCD.size());
    followCSkillIsInCD = List<float>(followCSkillCD.size());
    followCFlyShillIsInCD = followCSkillIsInCD;
    // The tank may not exist yet. For tanks other than these two, recordTransfromCD keeps its
    // earlier value, at first 1, so CoolDown still has a length to divide by.
    if (Player::self && (Player::self->id == Player::kDragonId || Player::self->id == Player::kRacerId)) {
        curTransfromCD = 0;
        recordTransfromCD = tank.transfromCD;
    }
}

// The exact comparison with 0 works because CoolDown clamps at 0 and never leaves a small
// remainder on either side.
bool GamePanel::IsReady(int button) const {
    switch (button) {
        case kTankSkill:
            return playerSkillIsInCD[0] == 0;
        case kPlaneSkill:
            return followCSkillIsInCD[0] == 0;
        case kFlySkill:
            return followCFlyShillIsInCD[0] == 0;
        default:
            return curTransfromCD <= 0;
    }
}

void GamePanel::SetReleaseSkills(int i) {
    // The tank is asked last, so it fires only when the button is ready and enabled, and a refusal
    // by the tank costs no cooldown.
    if (!IsReady(kTankSkill) || Data::self->beBtnDisable || !Player::self->SetControlSkill(i)) {
        return;
    }
    // Makes UpdateSkillTip choose a button afresh, as the one it sat on may have just been used.
    beShowSkillTipAni = false;
    StartCooldown(kTankSkill, playerSkillIsInCD[0], playerSkillCD[0]);
    // Without a companion the second button fires the tank's skill too, so both cool down together
    // with the tank's length.
    if (!FollowC::self) {
        StartCooldown(kPlaneSkill, followCSkillIsInCD[0], playerSkillCD[0]);
    }
    CallOut(i);
    if (i == 0) {
        EndLesson(TeachEnum::Teach_Tank1_Skill);
    }
}

void GamePanel::SetFollowCReleaseSkills(int i) {
    if (!FollowC::self) {
        SetReleaseSkills(i);
        return;
    }
    if (!IsReady(kPlaneSkill) || Data::self->beBtnDisable) {
        return;
    }
    beShowSkillTipAni = false;
    FollowC::self->DoControlSkill();
    StartCooldown(kPlaneSkill, followCSkillIsInCD[0], followCSkillCD[0]);
    CallOut(i);
}

void GamePanel::SetFlySkill() {
    if (!IsReady(kFlySkill) || Data::self->beBtnDisable) {
        return;
    }
    FollowC::self->SetFlySkill();
    StartCooldown(kFlySkill, followCFlyShillIsInCD[0], followCFlySkilCD[0]);
    CallOut(0);
    // EndLesson answers true only if the lesson was on screen, so using the skill at other times
    // does not set the flag.
    if (EndLesson(TeachEnum::Teach_FlyModelSkill)) {
        beTeachFlySkill = true;
    }
}

void GamePanel::TransformPlayer() {
    // The racer may have merged by itself before its lesson came, which could then never be passed.
    if (HasMerged()) {
        EndLesson(TeachEnum::迅铠合体机甲);
    }
    // The cooldown starts only if the tank really changed. The cover needs no call here, since
    // UpdateTransformCover redraws it.
    if (IsReady(kTransform) && Player::self->TransfromDragonGod()) {
        EndLesson(TeachEnum::迅铠合体机甲);
        curTransfromCD = recordTransfromCD;
    }
}

void GamePanel::StartCooldown(int button, float& remaining, float length) {
    remaining = length;
    playerSkillCDTmImage[button]->SetFillAmount(1);
}

// Counts down and draws the share still to wait: 2 seconds left of 8 fill a quarter of the cover,
// and 0 clears it. The length must not be 0, as it is the divisor.
void GamePanel::CoolDown(int button, float& remaining, float length) {
    remaining = std::max(remaining - Tool::deltaTime, 0.0f);
    playerSkillCDTmImage[button]->SetFillAmount(remaining / length);
}

void GamePanel::UpdateSkills() {
    if (Input::KeyReleased(Key::Digit1) && CanBeTapped(*playerSkillBtn[kTankSkill])) {
        SetReleaseSkills(0);
    }
    CoolDown(kTankSkill, playerSkillIsInCD[0], playerSkillCD[0]);
    // The cover must be measured against the length the cooldown began with. If the tank's is 6
    // and the companion's 10, dividing by 10 would start a shared cooldown at 0.6 instead of a
    // full cover.
    CoolDown(kPlaneSkill, followCSkillIsInCD[0], FollowC::self ? followCSkillCD[0] : playerSkillCD[0]);
    CoolDown(kFlySkill, followCFlyShillIsInCD[0], followCFlySkilCD[0]);
    UpdateSkillTip();
    UpdateTransformCover();
}

// Freezes the cover once, at the first pass after the merge, and then leaves it alone. Counting
// resumes only after SetTransformFrozen(false).
void GamePanel::UpdateTransformCover() {
    if (notShowTransformCD) {
        return;
    }
    if (HasMerged()) {
        SetTransformFrozen(true);
    } else {
        CoolDown(kTransform, curTransfromCD, recordTransfromCD);
    }
}

void GamePanel::SetTransformFrozen(bool isFrozen) {
    notShowTransformCD = isFrozen;
    const Ref<TweenAnimation> pulse = playerSkillBtn[kTransform]->Get<TweenAnimation>();
    pulse->autoPlay = !isFrozen;
    if (isFrozen) {
        pulse->Stop();
        // CoolDown no longer draws this cover while it is frozen, so it has to be filled here.
        playerSkillCDTmImage[kTransform]->SetFillAmount(1);
    } else {
        pulse->Play();
    }
}

// Keeps the tip on a ready button. The exchange is false only on the first pass after a reset,
// which picks a button at once; later picks wait for the timer.
void GamePanel::UpdateSkillTip() {
    const bool isAnyReady = Data::self->beFlyModel ? IsReady(kFlySkill) && playerSkillBtn[kFlySkill]->IsActive()
                                                   : IsReady(kTankSkill) || IsReady(kPlaneSkill);
    if (!isAnyReady) {
        beShowSkillTipAni = false;
        skillTipAni->Hide();
        return;
    }
    if (!std::exchange(beShowSkillTipAni, true)) {
        ChooseSkillTip();
    }
    showSkillTipAniTime -= Time::Delta();
    if (showSkillTipAniTime < 0) {
        ChooseSkillTip();
    }
    // Set on every pass, so the tip follows a button that moves.
    skillTipAni->SetPosition(playerSkillBtn[tipSkillIndex]->Position());
}

void GamePanel::ChooseSkillTip() {
    if (Data::self->beFlyModel) {
        MoveSkillTip(kFlySkill);
        return;
    }
    if (!playerSkillBtn[kTankSkill]->IsActive() || !playerSkillBtn[kPlaneSkill]->IsActive()) {
        return;
    }
    // Looks for a ready button other than the present one, so the tip alternates. With both ready
    // and the tip at 0, it goes to 1 for five seconds, then back to 0. If the other is cooling
    // down, nothing moves.
    for (const int button : {kTankSkill, kPlaneSkill}) {
        if (IsReady(button) && button != tipSkillIndex) {
            MoveSkillTip(button);
            return;
        }
    }
}

void GamePanel::MoveSkillTip(int button) {
    tipSkillIndex = button;
    showSkillTipAniTime = kTipSeconds;
    skillTipAni->Show();
}
