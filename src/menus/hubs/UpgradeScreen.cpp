/*
 * Shows the selected role's properties and upgrade buttons, and leads back to the hub it belongs
 * to. Opening fills the parts in, hides them and lets a timed intro bring them back one after
 * another, with clicks shut until EndIntro(). Leafing through the roles comes from RoleScreen; the
 * tank and plane variants differ in their way back, and the plane one also saves and logs more.
 */
#include "menus/hubs/UpgradeScreen.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/widgets/SelectPoint.h"
#include "menus/garage/CarportRoles.h"
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/roles/PropertyDetials.h"
#include "menus/roles/RoleButtons.h"
#include "services/log/Logment.h"
#include "state/GameDataSave.h"

REGISTER(UpgradeScreen, RoleScreen, FIELDS(propertyDetials, btnBackTF));
REGISTER(PanelTankUpdate, UpgradeScreen, STATE(self));
REGISTER(PanelPlaneUpdate, UpgradeScreen, STATE(self));

namespace {

// Seconds into the intro
constexpr float kButtonsTime = 0.3f;
// Counted from the start of the intro, not from the step before: this comes 0.2 seconds after the
// buttons.
constexpr float kReadyTime = 0.5f;

}  // namespace

void UpgradeScreen::openPanel(bool beBackSelectChapter) {
    // Only kept here, for BtnBack() to hand on to the hub.
    showSelectChapter = beBackSelectChapter;
    Owner().Show();
}

void UpgradeScreen::OnOpened() {
    showDetials(false);
    // Shut until EndIntro(), so that the role cannot change under the running intro.
    canClick = false;
    propertyDetials->Owner().Hide();
    roleButtons->Owner().Hide();
    btnBackTF->Hide();
    intro.Play(
        *this,
        {{0, [this] { ShowCard(); }}, {kButtonsTime, [this] { ShowButtons(); }}, {kReadyTime, [this] { EndIntro(); }}});
}

void UpgradeScreen::ShowCard() {
    propertyDetials->Owner().Show();
    OnIntro(false);
}

void UpgradeScreen::ShowButtons() {
    roleButtons->Owner().Show();
    roleButtons->PlayIntro();
}

void UpgradeScreen::EndIntro() {
    btnBackTF->Show();
    canClick = true;
    OnIntro(true);
}

void UpgradeScreen::OnClosed() {
    // The base puts the garage right after a slide that was cut short, so it has to be called from
    // this override.
    RoleScreen::OnClosed();
    UiMgr::ClearToasts();
}

void UpgradeScreen::showDetials(bool change) {
    if (change) {
        Carousel().ShowChangeRoles(Selection());
    }
    roleButtons->showBtn(true);
    selectPoints->setPointIndex(Selection());
    propertyDetials->showDetials(roleType, Selection());
}

void PanelTankUpdate::BtnBack() {
    Logment::GetInstance().SendPageLog(false, "返回按钮", "阿朵坦克选择界面");
    exitPanel();
    PanelSelectTank::OpenPanel(showSelectChapter, true, false, false);
    PanelCarport::self->setCameraMoveChange(CameraMoveType::坦克界面, {});
}

void PanelPlaneUpdate::BtnBack() {
    Logment::GetInstance().SendPageLog(false, "返回按钮", "阿墨飞机选择界面");
    exitPanel();
    PanelSelectPlane::OpenPanel(showSelectChapter, true, false, false);
    PanelCarport::self->setCameraMoveChange(CameraMoveType::飞机界面, {});
}

void PanelPlaneUpdate::SaveSelection() {
    UpgradeScreen::SaveSelection();
    // Step() saves through this override, so the role properties are stored at each change of
    // plane.
    GameDataSave::SaveRoleProperty();
}

void PanelPlaneUpdate::OnIntro(bool isOver) {
    // canClick is switched before both calls, so the log reads false at the start and true at the
    // end. The same holds for OnRoleChange().
    WDebug::WLog(fmt::format("{} {}", isOver ? "展示飞机界面动画_2" : "展示飞机界面动画_1", canClick));
}

void PanelPlaneUpdate::OnRoleChange(bool isOver) {
    WDebug::WLog(fmt::format("{} {}", isOver ? "角色展示移动动画_2" : "角色展示移动动画_1", canClick));
}
