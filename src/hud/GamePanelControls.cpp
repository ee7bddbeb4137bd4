// Which controls the HUD shows, and what the stick and the attack button do.

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/base/Tool.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelGameFail.h"
#include "hud/results/PanelGameSuccess.h"
#include "player/tank/Joystick.h"
#include "player/tank/Player.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

namespace {

constexpr int kFirstChapter = 0;
constexpr int kTransformLessonChapter = 1;
constexpr int kLastFlyLessonChapter = 4;
constexpr int kPlaneWithoutFlySkill = 0;
constexpr float kSecondsBeforeFinger = 5;

// A set beCancleTeach counts as having passed the lesson. Without an InitSet, the answer comes
// from TeachMgr alone.
bool IsTaught(TeachEnum step) {
    return (InitSet::self && InitSet::self->beCancleTeach) || TeachMgr::CheckTeachOver(step);
}

// Decides by the first case that fits, so the order matters: the two lesson chapters go by their
// lesson alone, and which tanks are owned counts only in the other chapters. Both lesson cases ask
// TeachMgr directly, so beCancleTeach does not bring the button out here.
bool HasTransformButton() {
    const Data& data = *Data::self;
    if (!TeachMgr::self) {
        return data.curPlayerI == Data::DragonID;
    }
    if (data.selectChapterI == kFirstChapter) {
        return TeachMgr::CheckTeachOver(TeachEnum::Teach_Tank1_Skill);
    }
    if (data.selectChapterI == kTransformLessonChapter) {
        return TeachMgr::CheckTeachOver(TeachEnum::迅铠合体机甲);
    }
    // Once both halves of the pair are owned, the button is only for the tanks that can use it.
    if (GameDataSave::BeHas(RoleType::T_Tank, Data::XunKaiSaiCheID) &&
        GameDataSave::BeHas(RoleType::T_Plane, Data::XunKaiFeiJiID)) {
        return data.curPlayerI == Data::DragonID || data.curPlayerI == Data::XunKaiSaiCheID;
    }
    // Here the button offers the pair that can merge.
    const TarvelManager& publisher = TarvelManager::GetInstance();
    return publisher.GetIsHaveInternet() && !publisher.JudgeChannel();
}

}  // namespace

// Sets the ground buttons from what has been taught. In chapter 1 before its merging lesson,
// isPastBasics is true (1 > 0) but awaitsTransformLesson is too, so the attack button shows while
// both skill buttons stay hidden. Scene start and endless mode skip these checks.
void GamePanel::ShowTaughtButtons() {
    const Data& data = *Data::self;
    const bool isFreePlay = IsSceneStart() || data.endlessMode;
    const bool isPastBasics = isFreePlay || data.selectChapterI > kFirstChapter;
    const bool awaitsTransformLesson = !isFreePlay && data.selectChapterI == kTransformLessonChapter &&
                                       !TeachMgr::CheckTeachOver(TeachEnum::迅铠合体机甲);
    const bool hasSkills = (isPastBasics || IsTaught(TeachEnum::Teach_Tank1_Skill)) && !awaitsTransformLesson;

    attackBtn->SetActive(isPastBasics || IsTaught(TeachEnum::Teach_Attack));
    playerSkillBtn[kTankSkill]->SetActive(hasSkills);
    playerSkillBtn[kPlaneSkill]->SetActive(hasSkills);
    // The sky's skill has no place on the ground; SetFlyPanel brings its button out.
    playerSkillBtn[kFlySkill]->Hide();
}

void GamePanel::ShowTransfromBtn() {
    playerSkillBtn[kTransform]->SetActive(HasTransformButton());
    transformBar->SetActive(Data::self->curPlayerI == Data::XunKaiSaiCheID);
}

void GamePanel::SetFlyPanel(bool /*befly*/) {
    const Data& data = *Data::self;
    flyShootPanel->Show();
    nomalPanel->Hide();
    taskTopShow->Show();
    pauseObj->Show();
    playerSkillBtn[kTankSkill]->Hide();
    playerSkillBtn[kPlaneSkill]->Hide();
    // Chapters 5 and up show the button without asking. Up to chapter 4 its lesson must be over or
    // lessons cancelled, and in either case companion 0 gets no button.
    const bool isKnown = data.selectChapterI > kLastFlyLessonChapter || IsTaught(TeachEnum::Teach_FlyModelSkill);
    playerSkillBtn[kFlySkill]->SetActive(isKnown && data.curFollowCI != kPlaneWithoutFlySkill);
}

void GamePanel::SetJoySticMove() {
    joystick->OnEndDrag();
}

// Passes the stick on even when nobody touches it, so that letting go reaches the tank as well.
// Under keyboard control it must stay silent, or the idle stick would overrule the keys.
void GamePanel::UpdateStick() {
    Player& tank = *Player::self;
    const bool isSettling = PanelGameSuccess::bePanelActive() || PanelGameFail::bePanelActive();
    if (tank.Owner().IsShown() && !tank.isKeyBoardControl && !isSettling && !Data::self->beBtnDisable) {
        tank.SetControlMove(joystick->isClick, joystick->IsRight());
    }
}

// Only notes the press; UpdateAttack hands it to the tank at its next look.
void GamePanel::AttackBtnDown() {
    isAttackBtnDown = true;
    if (!IsSceneStart()) {
        EndLesson(TeachEnum::Teach_Attack);
    }
}

void GamePanel::UpdateAttack() {
    // The call that brings the timer to 0 or below still returns, so the look itself comes one
    // call later. What is held at that moment stands until the next look.
    if (tempAttackBtnCD > 0) {
        tempAttackBtnCD -= Tool::deltaTime;
        return;
    }
    // The idle button must not let go of what the key holds. Neither fires while the controls are off: a tank that
    // shot through its drive-in never said its opening line, and the chapter waited for the button to be let go.
    const bool isHeld = isAttackBtnDown || Input::KeyHeld(Key::J);
    Player::self->SetControlAttack(isHeld && !Data::self->beBtnDisable);
    tempAttackBtnCD = attackBtnCD;
}

// Shows the finger in the first chapter once the idle time passes kSecondsBeforeFinger. Attacking,
// steering, a won game or one not yet started takes it away again.
void GamePanel::UpdateFreeTeach() {
    const Data& data = *Data::self;
    const bool isSteering = joystick->isClick || Player::self->isKeyBoardControl;
    if (data.isAttackMode || !ChapterMgr::self->GameStart || data.isGameWin || isSteering) {
        SetFreeTeachClose();
        return;
    }
    // The time does not run while a lesson has the player's attention, nor once the finger is out.
    if (PanelTeach::bePanelActive() || IsLessonSet() || beShowFreeTeach || data.selectChapterI != kFirstChapter) {
        return;
    }
    freeTeachDelayTime += Time::Delta();
    if (freeTeachDelayTime > kSecondsBeforeFinger) {
        beShowFreeTeach = true;
        // Half the width leads from the middle to the right edge: a background 300 wide gives an
        // offset of 150.
        const Vec3 rightEdge{joystick->joystickBackground->Width() / 2, 0, 0};
        PanelTeach::SetFreeTeach(joystick->Owner(), rightEdge, true, TeachFingerDic::F_RightDown);
    }
}

// Does nothing unless the finger is out, so UpdateFreeTeach can call it on every pass while the
// player steers.
void GamePanel::SetFreeTeachClose() {
    if (beShowFreeTeach) {
        beShowFreeTeach = false;
        freeTeachDelayTime = 0;
        PanelTeach::SetFreeTeach(nullptr, kZero, false, TeachFingerDic::F_RightDown);
    }
}
