#include "shop/roles/PanelTryUseRole.h"

#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/video/PanelTranformVideo.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(PanelTryUseRole, StackedPanel, FIELDS(btnTry_YG, tanksTF, planesTF, roleName), STATE(self),
         CALL_AS("OpenPanel", [] { PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::DragonID, false, false, {}); }));

namespace {

constexpr int kSkyPlane = 4;

int& TimesOffered(RoleType type, int index) {
    return (type == RoleType::T_Tank ? Data::self->_savePlayers : Data::self->_saveFollowC)[index].beTry;
}

bool IsInPlay(RoleType type, int index) {
    if (type != RoleType::T_Tank) {
        return index == Data::self->curFollowCI;
    }
    return index == Data::self->curPlayerI && Player::self && Player::self->curDragonGodState == LongShenState::机甲;
}

void ShowOnly(const List<Ref<Object>>& pictures, int shown) {
    for (int i = 0; i < pictures.Count(); ++i) {
        pictures[i]->SetActive(i == shown);
    }
}

}  // namespace

void PanelTryUseRole::OpenPanel(RoleType roleType, int roleI, bool buy, bool, std::function<void()>) {
    if (Data::self->isDirectStart) {
        return;
    }
    if (buy) {
        NotYetWritten("PanelTryUseRole::OpenPanel, to buy");
    } else if (!(InitSet::self && InitSet::self->beUnTryRole) && FindOrCreate()) {
        self->openPanel(roleType, roleI);
    }
}

void PanelTryUseRole::openPanel(RoleType type, int index) {
    if (IsInPlay(type, index) || (TimesOffered(type, index) != 0 && GameDataSave::BeHas(type, index))) {
        return;
    }
    // The lesson is shown once, and its end makes this offer again.
    const bool isMecha = type == RoleType::T_Tank && index == Data::XunKaiSaiCheID;
    if (isMecha && PanelTeach::OpenPanel(TeachEnum::Teach_TryRole1, nullptr, Data::self->selectChapterI)) {
        return;
    }
    roleType = type;
    roleI = index;
    Owner().Show();
    showDetials();
    ++TimesOffered(type, index);
    GameDataSave::SaveRoleProperty();
    PanelTeach::SetFreeTeach(btnTry_YG, {-70, 0, 0}, true, TeachFingerDic::F_RightUp);
}

void PanelTryUseRole::showDetials() {
    const bool isTank = roleType == RoleType::T_Tank;
    ShowOnly(tanksTF, isTank ? roleI : -1);
    ShowOnly(planesTF, isTank ? -1 : roleI);
    roleName->SetText(LItemManager::Instance().GetItem(ItemID::GetRoleItemID(roleType, roleI))->name);
}

void PanelTryUseRole::Update() {
    if (Input::KeyPressed(Key::J)) {
        BtnTry();
    }
}

void PanelTryUseRole::BtnTry() {
    Data& data = *Data::self;
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Btn_Back);
    exitPanel();
    PanelTeach::SetFreeTeach(nullptr, kZero, false, TeachFingerDic::F_LeftDown);
    data.UpdateGamePlayRoleHp();
    if (roleType == RoleType::T_Tank) {
        TryTank();
        return;
    }
    data.CreatNewPlane(roleI);
    if (roleI == kSkyPlane && data.beFlyModel) {
        GamePanel::self->SetFlyPanel(true);
    }
}

void PanelTryUseRole::TryTank() const {
    WDebug::WLog("玩家失控_PanelTryUseRole");
    Player::self->IsDisControl = true;
    if (Data::self->selectChapterI != 0) {
        ChapterMgr::self->SwitchPlayer();
        return;
    }
    PanelTranformVideo::Play([] { ChapterMgr::self->SwitchPlayer(); });
    if (roleI == Data::XunKaiSaiCheID) {
        SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_Try);
    }
}
