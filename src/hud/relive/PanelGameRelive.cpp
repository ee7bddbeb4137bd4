/*
 * Offers a destroyed tank or plane a relive, and puts the role back into the level once it is
 * granted. Opening notes who is dead, picks the role to offer, decides whether the repair is free
 * and draws the panel. A free, coin or video relive ends in RoleRelive, which turns to the other
 * dead role or closes the panel. The two dead flags act as the queue, while roleType and roleI
 * name the role that the buttons work on.
 */
#include "hud/relive/PanelGameRelive.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/base/WDebug.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/PanelGameFail.h"
#include "menus/garage/RoleOnShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "menus/roles/PanelUpdate.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"
#include "state/tables/RoleCostData.h"
#include "world/camera/CameraMgr.h"

REGISTER(PanelGameRelive, StackedPanel,
         FIELDS(reliveWordTX, showTanks, showPlanes, btnBack, btnRepair, btnUpLv, RepairTF, freeRepairTF, renderLigtht),
         STATE(self, roleType, roleI, beFreeRepair), CALLS(BtnRelive, BtnUpdate, GetIsVideoRepair),
         CALL_AS("OpenPanel", [] { PanelGameRelive::OpenPanel(); }));

namespace {

bool IsSceneStart() {
    return CameraMgr::self && CameraMgr::self->isSceneStart;
}

/// The dearest row of the repair prices.
const RepairCostData& Price() {
    return RoleCostData::self->repairCost.Last();
}

}  // namespace

void PanelGameRelive::OnCreate() {
    WhenClicked(btnBack, &PanelGameRelive::BtnBack);
    WhenClicked(btnRepair, &PanelGameRelive::BtnRelive);
    WhenClicked(btnUpLv, &PanelGameRelive::BtnUpdate);
}

void PanelGameRelive::openPanel() {
    const bool isTankDead = Player::self && Player::self->isDead;
    const bool isPlaneDead = FollowC::self && FollowC::self->isDead;
    // The flags are only ever raised here, so a second call while the panel is open keeps the
    // first role in the queue. RoleRelive and exitPanel lower them.
    beTankDead = beTankDead || isTankDead;
    bePlaneDead = bePlaneDead || isPlaneDead;
    // With the panel already up, the role on offer stays and the newly dead one merely waits in
    // its flag.
    if (!bePanelActive()) {
        // If both are dead at this point the plane goes first, and the tank follows through
        // beTankDead.
        Offer(isPlaneDead ? RoleType::T_Plane : RoleType::T_Tank);
        renderLigtht->SetActive(isTankDead && !ChapterMgr::self->GetChapterHaveRealLight(Data::self->selectChapterI));
        Owner().Show();
        GamePanel::self->SetJoySticMove();
    }
    beFreeRepair = false;
    if (IsSceneStart()) {
        WDebug::WLogError("场景中运行不进入教学");
        // No lesson here, but the panel still shows the wreck; its repair costs nothing.
        beFreeRepair = true;
        showDetials();
        return;
    }
    OpenLesson();
    showDetials();
}

void PanelGameRelive::Offer(RoleType type) {
    roleType = type;
    roleI = Data::self->RoleInUse(type);
}

void PanelGameRelive::OpenLesson() {
    const int chapterI = Data::self->selectChapterI;
    // The repair is free only if the lesson is not over yet and its panel really opened; a
    // finished lesson ends the test before PanelTeach is asked.
    beFreeRepair = !TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP) &&
                   PanelTeach::OpenPanel(TeachEnum::Teach_Dead_UP, btnUpLv, chapterI);
    // A role at the top level has nothing left to upgrade, so the lesson is opened on the repair
    // button instead.
    if (beFreeRepair && GameDataSave::GetLevel(roleType, roleI) >= RoleCostData::self->MaxLevel) {
        PanelTeach::OpenPanel(TeachEnum::Teach_Relive_Free, btnRepair, chapterI);
    }
}

void PanelGameRelive::showDetials() {
    PutOnShow({roleType, roleI}, *showTanks, *showPlanes);
    // A free lesson hides the price text altogether, while a video repair keeps it visible and
    // puts the video caption in place of the sum.
    const bool takesCoins = !beFreeRepair && !isVideoRepair;
    RepairTF->SetActive(takesCoins);
    freeRepairTF->SetActive(!takesCoins);
    reliveWordTX->Owner().SetActive(!beFreeRepair);
    const std::string currency = Constant::getObjStr(static_cast<int>(Price().costType));
    reliveWordTX->SetText(isVideoRepair ? "观看视频" : fmt::format("{}{}", Price().costNum, currency));
}

void PanelGameRelive::GetIsVideoRepair() {
    if (!beFreeRepair) {
        isVideoRepair = VideoPlayerManager::self->IsVideoReady(VideoPosition::视频复活);
    }
}

void PanelGameRelive::BtnRelive() {
    if (IsSceneStart()) {
        // Free, and of the role shown: the saved game is the player's own here too.
        WDebug::WLogError("直接在场景中直接修复");
        RoleRelive();
        return;
    }
    Logment::GetInstance().SendPageLog(false, "修复按钮", "修复");
    if (isVideoRepair) {
        // The role comes back in the callback, so the click alone restores nothing.
        VideoPlayerManager::PlayVideoAds(VideoPosition::视频复活, Guarded([this] {
                                             RoleRelive();
                                             UiMgr::Toast("视频播放成功免费修复");
                                         }));
        return;
    }
    // PayCoins spends the coins as part of the test, so the free case has to be ruled out before
    // it. When it answers false, the panel stays open beneath the coin prompt.
    if (!beFreeRepair && !PayCoins()) {
        PanelRMBTips::OpenPanel(Constants::COIN, false);
        return;
    }
    if (PanelTeach::self &&
        (PanelTeach::bePanelActive() || PanelTeach::self->teachEnum == TeachEnum::Teach_Relive_Free)) {
        PanelTeach::SetEndTeach(TeachEnum::Teach_Relive_Free);
    }
    RoleRelive();
}

bool PanelGameRelive::PayCoins() const {
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Relive, 1);
    return LItemManager::Instance().UseItem(Constants::COIN, Price().costNum, reason);
}

// Charges nothing, so callers must settle the payment first. The revived role's flag has to be
// lowered before the test at the end, or the same role would be offered again.
void PanelGameRelive::RoleRelive() {
    Data::SavePlayer& record = Data::self->SaveOf(roleType, roleI);
    record.Hp = record.MaxHp;
    if (roleType == RoleType::T_Plane) {
        FollowC::self->Relife();
        bePlaneDead = false;
    } else {
        Player::self->SetRevive();
        beTankDead = false;
    }
    GamePanel::self->GetSkillCD();
    GameDataSave::SaveRoleProperty();

    // If both died and the plane has just come back, beTankDead is still set, so the panel turns
    // to the tank instead of closing.
    if (beTankDead || bePlaneDead) {
        Offer(beTankDead ? RoleType::T_Tank : RoleType::T_Plane);
        showDetials();
    } else {
        exitPanel();
    }
}

void PanelGameRelive::exitPanel() {
    Owner().Hide();
    // Giving up drops a waiting role too, so the next opening starts from the isDead values it
    // finds then.
    beTankDead = false;
    bePlaneDead = false;
    renderLigtht->Hide();
}

void PanelGameRelive::BtnBack() {
    exitPanel();
    if (Data::self->endlessMode) {
        PanelEndLessSettle::OpenPanel();
    } else {
        PanelGameFail::OpenPanel(false);
    }
}

void PanelGameRelive::BtnUpdate() {
    Logment::GetInstance().SendPageLog(false, "升级按钮", "升级");
    // The lesson is read only once the teach panel is known to be active. In any other case this
    // is a plain upgrade.
    if (!PanelTeach::bePanelActive() || PanelTeach::self->teachEnum != TeachEnum::Teach_Dead_UP) {
        PanelUpdate::OpenPanel(roleType, roleI, false);
        return;
    }
    PanelTeach::SetEndTeach(TeachEnum::Teach_Dead_UP);
    PanelUpdate::OpenPanel(roleType, roleI, true);
    // Has to follow the opening of PanelUpdate, because the next lesson is attached to a button of
    // that panel.
    PanelTeach::OpenPanel(TeachEnum::Teach_FreeUp, PanelUpdate::self->btnUPLV, Data::self->selectChapterI);
}
