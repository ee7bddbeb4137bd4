#include "flow/teach/PanelTeach.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/boot/InitSet.h"
#include "flow/fly/FlyShootModel.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/FingerBeside.h"
#include "flow/teach/TeachMgr.h"
#include "framework/base/WDebug.h"
#include "framework/effects/DoDialogAni.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/tank/Joystick.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(PanelTeach, StackedPanel,
         FIELDS(teachBG, teachParent, teachRole1TX, teachRole2TX, teachDialog1, teachDialog2, teachDialogOrvoTF,
                teachDialogBimoTF, teachWordOrvoTX, teachWordBimoTX, btnTeackTF, teachFingerFlyTF, fingerTemplate),
         STATE(self, teachEnum), CALLS(BtnTeach, SetDrag, SetEndDrag));

namespace {

using enum TeachEnum;

constexpr float kDim = 0.8f;
constexpr float kTipMargin = 4;  // units between a lesson's words and the screen's edge

/// The rectangle that a tip covers with its parts, such as the hero's portrait that stands out of it, at its full
/// size and in its parent's units.
Rect Footprint(const Object& tip) {
    const Vec2 at(tip.LocalPosition());
    const Rect own = tip.Get<RectTransform>()->LocalRect();
    Rect whole{at + own.min, at + own.max};
    for (const Ref<Object>& part : tip.Children()) {
        const Ref<RectTransform> box = part->Get<RectTransform>();
        if (part->IsShown() && box) {
            const Vec2 from = at + Vec2(part->LocalPosition());
            const Vec2 scale(part->LocalScale());
            const Rect rect = box->LocalRect();
            whole.min = glm::min(whole.min, from + rect.min * scale);
            whole.max = glm::max(whole.max, from + rect.max * scale);
        }
    }
    return whole;
}

/// Where a span from `from` to `to` must be shrunk about to lie between `low` and `high`, and by how much: about its
/// end away from the edge that it passes.
std::pair<float, float> ShrinkInto(float from, float to, float low, float high) {
    const float length = to - from;
    if (length <= 0 || (from >= low && to <= high)) {
        return {(from + to) / 2, 1};
    }
    if (from < low && to <= high) {
        return {to, (to - low) / length};
    }
    if (to > high && from >= low) {
        return {from, (high - from) / length};
    }
    return {(from + to) / 2, (high - low) / length};
}

/// Keeps a tip whole on the screen: one that would reach past an edge shrinks towards its side away from that edge,
/// so that it keeps clear of what lies beyond that side, which the lesson has placed it beside.
void KeepWhole(Object& tip, Vec2 home, const Rect& screen) {
    tip.SetLocalScale(1);
    tip.SetLocalPosition(Vec3(home, 0));
    const Rect whole = Footprint(tip);
    const auto [x, acrossScale] =
        ShrinkInto(whole.min.x, whole.max.x, screen.min.x + kTipMargin, screen.max.x - kTipMargin);
    const auto [y, upScale] =
        ShrinkInto(whole.min.y, whole.max.y, screen.min.y + kTipMargin, screen.max.y - kTipMargin);
    const float scale = std::clamp(std::min(acrossScale, upScale), 0.0f, 1.0f);
    if (scale < 1) {
        const Vec2 about{x, y};
        tip.SetLocalScale(Vec3(scale, scale, 1));
        tip.SetLocalPosition(Vec3(about + (home - about) * scale, 0));
    }
}

void AnnounceGoal() {
    if (GamePanel::self) {
        GamePanel::self->setStartTaskAni();
    }
}

/// Makes ready the controls that the step is about.
void PrepareHud(GamePanel& hud, TeachEnum step) {
    hud.SetJoySticMove();
    if (step == Teach_Move) {
        hud.beTeachMove = true;
    } else if (step == Teach_Attack) {
        hud.beTeachMove = false;
        hud.attackBtn->Show();
    } else if (step == Teach_Tank1_Skill || step == 迅铠合体机甲) {
        hud.playerSkillIsInCD[0] = 0;
        hud.playerSkillBtn[GamePanel::kTankSkill]->Show();
        hud.playerSkillBtn[GamePanel::kPlaneSkill]->Show();
    } else if (step == Teach_FlyModelSkill) {
        hud.followCFlyShillIsInCD[0] = 0;
        hud.playerSkillBtn[GamePanel::kFlySkill]->Show();
    }
}

/// The steps in which a tap first finishes the talking role's typing.
bool IsTalk(TeachEnum step) {
    return step == Teach_SaveAnimal1 || step == Teach_SaveAnimal2 || step == Teach_TryRole1 || step == Teach_TryRole2 ||
           step == Teach_FlyModelMove;
}

void GoOnAfter(TeachEnum step) {
    const int chapter = Data::self->selectChapterI;
    switch (step) {
        case Teach_SaveAnimal1:
            PanelTeach::OpenPanel(Teach_SaveAnimal2, nullptr, chapter);
            break;
        case Teach_TryRole1:
            PanelTeach::OpenPanel(Teach_TryRole2, nullptr, chapter);
            break;
        case Teach_SaveAnimal2:
        case Teach_Word1:
            AnnounceGoal();
            break;
        case Teach_TryRole2:
            PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::XunKaiSaiCheID, false, false, {});
            break;
        case Teach_FlyModelMove:
            FlyShootModel::HideTeachCamera();
            if (!PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_FlyMoveTeach)) {
                FlyShootModel::FlyPartnerIn();
            }
            break;
        case Teach_FlyMoveWord:
            FlyShootModel::FlyPartnerIn();
            break;
        default:
            break;
    }
}

/// The attack key stands for the HUD button of a lesson, so that a player on the keys need not reach for the mouse.
void PressTaughtButton(TeachEnum step) {
    if (step == Teach_Tank1_Skill) {
        GamePanel::self->SetReleaseSkills(0);
    } else if (step == Teach_FlyModelSkill) {
        GamePanel::self->SetFlySkill();
    } else if (step == 迅铠合体机甲) {
        GamePanel::self->TransformPlayer();
    }
}

}  // namespace

bool PanelTeach::OpenPanel(TeachEnum step, Ref<Object> teachBtn, int chapterI) {
    return !Data::self->isDirectStart && FindOrCreate() && self->SetTeachEnum(step, chapterI, teachBtn);
}

bool PanelTeach::SetTeachEnum(TeachEnum step, int chapterI, Ref<Object> teachBtn) {
    if (CameraMgr::self && CameraMgr::self->isSceneStart) {
        WDebug::WLogError("在场中直接开始游戏不进入教学判断");
        return false;
    }
    if (InitSet::self && InitSet::self->beCancleTeach) {
        if (step == Teach_Move) {
            AnnounceGoal();
        }
        return false;
    }
    Dismiss();
    const TeachControl* row = TeachMgr::CheckTeach(step, chapterI + 1);
    if (!row) {
        return false;
    }
    if (GamePanel::bePanelActive()) {
        PrepareHud(*GamePanel::self, step);
    }
    if (GamePanel::self) {
        GamePanel::self->SetFreeTeachClose();
    }

    teachEnum = step;
    stopsTime = row->beStopTime;
    Owner().Show();
    teachBG->Owner().Show();
    teachBG->color.a = step == Teach_FlyModelMove ? 0 : kDim;
    teachFingerFlyTF->SetActive(step == Teach_FlyModelMove);
    ShowWords(*row);
    PlaceFinger(Owner(), kZero);
    ShowFinger(row->fingerDic, row->beFingerLight);
    Finger().SetActive(row->beTeachFinger);
    if (row->beTeachBtn && teachBtn) {
        Lift(*teachBtn, *row);
    }
    btnTeackTF->SetActive(row->IsTimed());
    if (row->IsTimed()) {
        Run(EndInTime(row->limitTime));
        Run(IgnoreTaps(row->clickDelayTime));
    }
    if (row->bePlayAudio) {
        SoundEffectMgr::self->SetPlayEffectAC(row->audioClip_teach);
    }
    return true;
}

void PanelTeach::ShowWords(const TeachControl& row) {
    using enum TeachDialogEnum;
    const TeachDialogEnum dialog = row.teachWord.empty() ? Dialog_Null : row.dialogEnum;
    teachDialogOrvoTF->SetActive(dialog == Dialog_Nomal_Orvo);
    teachDialogBimoTF->SetActive(dialog == Dialog_Nomal_Bimo);
    teachRole1TX->SetActive(dialog == Dialog_Role1);
    teachRole2TX->SetActive(dialog == Dialog_Role2);
    if (dialog == Dialog_Role1 || dialog == Dialog_Role2) {
        (dialog == Dialog_Role1 ? teachDialog1 : teachDialog2)->SetDialogStr(row.teachWord);
    } else if (dialog != Dialog_Null) {
        const bool isDriver = dialog == Dialog_Nomal_Orvo;
        (isDriver ? teachWordOrvoTX : teachWordBimoTX)->SetText(row.teachWord);
        tipHome = row.dialogPos;
        FitTips();
    }
}

void PanelTeach::Lift(Object& button, const TeachControl& row) {
    const Ref<RectTransform> rect = button.Get<RectTransform>();
    const Vec3 place = rect ? rect->AnchoredPosition3D() : button.LocalPosition();
    lifted = {button, button.Parent(), button.SiblingIndex(), place, button.LocalScale()};
    button.SetParent(teachParent);
    button.Show();
    // On the button, the finger follows it through its screen's entrance. A step that gives no place of its own
    // taps beside the label.
    PlaceFinger(button, Vec3(row.fingerPos, 0));
    if (row.fingerPos == Vec2(0)) {
        Finger().Get<FingerBeside>()->Follow(button, row.fingerDic);
    }
}

Routine PanelTeach::EndInTime(float seconds) {
    co_await Data::self->GameDelayTime(seconds);
    SetEndTeach(teachEnum);
}

Routine PanelTeach::IgnoreTaps(float seconds) {
    beClickDelay = seconds > 0;
    co_await Data::self->GameDelayTime(seconds);
    beClickDelay = false;
}

void PanelTeach::SetEndTeach(TeachEnum step) {
    if (bePanelActive() && self->teachEnum == step) {
        self->setHideTeach();
        GoOnAfter(step);
    }
}

void PanelTeach::Dismiss() {
    if (bePanelActive()) {
        self->setHideTeach();
    }
}

void PanelTeach::setHideTeach() {
    TeachMgr::CountShowing(std::exchange(teachEnum, Teach_Null));
    if (const Lifted home = std::exchange(lifted, {}); home.button && home.parent) {
        PlaceFinger(Owner(), kZero);
        home.button->SetParent(home.parent);
        home.button->SetSiblingIndex(home.siblingIndex);
    }
    beClickDelay = false;
    Owner().Hide();
}

void PanelTeach::BtnTeach() {
    for (const Ref<DoDialogAni>& line : {teachDialog1, teachDialog2}) {
        if (IsTalk(teachEnum) && line->Owner().IsShown() && line->IsTyping()) {
            line->SetDialogOver();
            return;
        }
    }
    if (!beClickDelay) {
        SetEndTeach(teachEnum);
    }
}

void PanelTeach::SetDrag() {
    if (!beClickDelay) {
        SetEndTeach(Teach_FlyModelMove);
    }
}

bool PanelTeach::WaitsToBeSteered() {
    return bePanelActive() && self->teachEnum == Teach_Move && self->teachBG->Owner().IsActive();
}

void PanelTeach::SetPointTeachBtn(bool bePoint, TeachEnum step) {
    if (teachEnum == Teach_Move && step == Teach_Move) {
        teachBG->Owner().SetActive(!bePoint);
        Finger().SetActive(!bePoint);
    }
}

void PanelTeach::Update() {
    if (teachEnum == Teach_Move) {
        const bool isSteering = Input::KeyHeld(Key::A) || Input::KeyHeld(Key::D) || GamePanel::self->joystick->isClick;
        SetPointTeachBtn(isSteering, Teach_Move);
    } else if (teachEnum == Teach_Attack && Input::KeyHeld(Key::J)) {
        SetEndTeach(Teach_Attack);
    } else if (Input::KeyPressed(Key::J) && btnTeackTF->IsActive()) {
        BtnTeach();
    } else if (Input::KeyHeld(Key::J) && !btnTeackTF->IsActive()) {
        // A player may still hold the key from the attack lesson, and need not let go to take this one. A timed step
        // takes only a fresh press, as its own tap.
        PressTaughtButton(teachEnum);
    }
}

void PanelTeach::FitTips() {
    const Rect screen = Get<RectTransform>()->LocalRect();
    for (const Ref<Object>& tip : {teachDialogOrvoTF, teachDialogBimoTF}) {
        if (tip->IsActive()) {
            KeepWhole(*tip, tipHome, screen);
        }
    }
}

void PanelTeach::LateUpdate() {
    // The screen may change its shape under a lesson, as it goes full screen.
    FitTips();
    // A lifted button keeps to its place on its own screen, which may still be making its entrance.
    if (lifted.button && lifted.parent) {
        lifted.button->SetPosition(lifted.parent->TransformPoint(HomePosition()));
        lifted.button->SetLocalScale(lifted.localScale * lifted.parent->WorldScale() / teachParent->WorldScale());
    }
}

Vec3 PanelTeach::HomePosition() const {
    // Its anchor there moves as the screen changes its shape, from wide to narrow, say: the move lesson's joystick
    // stood below the screen's edge when it grew wider under the lesson.
    const Ref<RectTransform> rect = lifted.button->Get<RectTransform>();
    return rect ? lifted.place + Vec3(rect->AnchorPointUnder(*lifted.parent), 0) : lifted.place;
}

void PanelTeach::SetFreeTeach(Ref<Object> parent, Vec3 pos, bool show, TeachFingerDic fingerdic) {
    if (show && parent && FindOrCreate()) {
        self->PlaceFinger(parent, pos);
        self->ShowFinger(fingerdic, true);
    } else if (!show && self && !self->lifted.button && self->Finger().Parent() != &self->Owner()) {
        self->PlaceFinger(self->Owner(), pos);
    }
}

void PanelTeach::PointBeside(Ref<Object> button, TeachFingerDic fingerdic) {
    if (button && FindOrCreate()) {
        SetFreeTeach(button, kZero, true, fingerdic);
        self->Finger().Get<FingerBeside>()->Follow(button, fingerdic);
    }
}

Object& PanelTeach::Finger() {
    // A screen that is destroyed takes a borrowed finger with it.
    if (!teachFingerTX) {
        teachFingerTX = fingerTemplate->Copy(kZero, kNoRotation);
    }
    return *teachFingerTX;
}

void PanelTeach::PlaceFinger(Ref<Object> parent, Vec3 position) {
    Finger().Get<FingerBeside>()->Stop();
    Finger().SetParent(parent, Keep::Local);
    Finger().SetLocalPosition(WithZ(position, 0));
}

void PanelTeach::ShowFinger(TeachFingerDic direction, bool isLit) {
    Finger().Find("Pointer")->SetLocalEulerAngles(FingerBeside::AnglesOf(direction));
    Finger().Find("Light")->SetActive(isLit);
    Finger().Show();
}
