/*
 * Lists the partners with their running times and lets the player tap them in the scene for coins.
 * OnCreate builds a row for each id, UpdateUI sets the rows from the saved data, and Update
 * handles taps and moves the clocks on every frame. A tap that succeeds pays through the Partner
 * first; the rows, the flying coins and the currency totals follow.
 */
#include "menus/collection/PartnerPanel.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/Pool.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"
#include "menus/collection/Partner.h"
#include "menus/collection/PartnerPort.h"
#include "menus/hubs/PanelSelectTank.h"
#include "state/Data.h"
#include "state/collection/MyDataSup.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/WTimeManager.h"

REGISTER(PartnerPanel, StackedPanel,
         FIELDS(partnerItem, partnerParents, showCoinUI, ShowDiaUI, effectCoin, coinMovePos, ease, time),
         CALLS(ClosePanel, TextGetPartner));

namespace {

constexpr int kColumns = 1;
constexpr float kListShiftRatio = 0.5f;
constexpr float kListHeight = 450;
constexpr int kFlyingCoins = 10;

// Empty when the ray hits nothing, which CollectCoin takes as a tap on no partner.
Ref<Partner> PartnerUnderPointer() {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()));
    return hit ? hit->collider->Get<Partner>() : nullptr;
}

/// The point of the scene that lies behind a part of a panel, as far from the camera as `neighbour` is.
Vec3 PointBehind(const Object& widget, Vec3 neighbour) {
    // The widget is seen by the UI camera and the coins by the main one, so the screen pixel is
    // the link between the two views.
    const Vec2 pixel(UiMgr::self->UICamera->WorldToScreenPoint(widget.Position()));
    const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
    return ray.origin + ray.direction * Distance(ray.origin, neighbour);
}

}  // namespace

void PartnerPanel::OnCreate() {
    const List<int> ids = MyDataSup::GetPartnerIDList();
    // The callback refers to the local ids, so it must have run for every row before OnCreate
    // returns.
    UiMgr::CreatPackage(*partnerItem, *partnerParents, 0, ids.Count(), kColumns, kListShiftRatio, kListHeight,
                        "Partner_", [&](Object& item, int index) { AddRow(item, ids[index]); });
}

void PartnerPanel::AddRow(Object& item, int partnerID) {
    item.Find("PartnerName")->Get<Text>()->text = MyDataSup::GatPartnerName(partnerID);
    item.Find("PartnerIcon")->Get<Image>()->sprite = UiMgr::self->GetPartnerIcon(MyDataSup::GetPatnerIcon(partnerID));
    partnerUIList.Add({partnerID, item.Find("PartnerMask"), item.Find("PartnerTime")->Get<Text>(), {}});
}

void PartnerPanel::OnOpened() {
    UpdateUI();
    ShowCurrencyUI();
}

void PartnerPanel::Update() {
    if (Input::MousePressed()) {
        CollectCoin(PartnerUnderPointer());
    }
    ShowTimes();
}

void PartnerPanel::ClosePanel() {
    PlayClickSound();
    UiMgr::self->HidePanel(PanelName);
    PartnerPort::SetPartnerScene(false);
    PanelSelectTank::OpenPanel(false, false, false, false);
}

void PartnerPanel::TextGetPartner(int partnerID) {
    // Ownership is stored first, since UpdateUI reads it back to swap the mask for the clock.
    MyDataSup::SetGetPartner(partnerID);
    PartnerPort::self->ShowPartner();
    UpdateUI();
}

void PartnerPanel::UpdateUI() {
    for (PartnerUI& row : partnerUIList) {
        const bool isOwned = MyDataSup::IsGetThisPartenr(row.partnerID);
        // Mask and clock exclude each other, and ShowTimes relies on the clock's visibility to
        // skip partners that are not owned.
        row.mask->SetActive(!isOwned);
        row.partnerTimeUI->Owner().SetActive(isOwned);
        row.timerStart = MyDataSup::GetPartnerTime(row.partnerID);
    }
    ShowTimes();
}

void PartnerPanel::ShowTimes() {
    const DateTime now = DateTime::Now();
    for (PartnerUI& row : partnerUIList) {
        if (!row.partnerTimeUI->Owner().IsActive()) {
            continue;
        }
        // The returned start replaces the held one, so the next frame's call works from it.
        row.timerStart = MyDataSup::KeptPartnerTime(row.partnerID, row.timerStart, now);
        row.partnerTimeUI->text = WTimeManager::GetReduceTimeFormat(now - row.timerStart);
    }
}

void PartnerPanel::ShowCurrencyUI() {
    showCoinUI->text = std::to_string(LItemManager::Instance().CountOf(Constants::COIN));
    ShowDiaUI->text = std::to_string(LItemManager::Instance().CountOf(Constants::DIAMOND));
}

void PartnerPanel::CollectCoin(Ref<Partner> par) {
    if (!par) {
        return;
    }
    if (!par->IsCanClick()) {
        // Nothing is paid before a whole minute, but the partner still answers the tap.
        PlayClickSound();
        UiMgr::Toast(fmt::format("再过{}秒，就能收集金币啦", par->SecondsToCoins()));
        return;
    }
    par->CollectCoin();
    // Comes after the payment, because it reads back the timer that the payment restarted.
    UpdateUI();
    FlyCoins(*par);
    ShowCurrencyUI();
}

void PartnerPanel::FlyCoins(const Partner& from) {
    static RandomSequence scatter;
    // Collecting has already hidden the badge; only its position is used here.
    const Vec3 badge = from.showCoinObj->Position();
    const Vec3 goal = PointBehind(*coinMovePos, badge);
    // The ten coins are for show, whatever the sum; it was paid before they start.
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Vec3 offset{scatter.Float(-1, 1), scatter.Float(-1, 1), scatter.Float(-1, 1)};
        const Ref<Object> coin = Data::self->objectPool->SetSpawn(effectCoin, badge + offset, from.Owner().Rotation());
        // On arrival each coin is recycled or destroyed, so repeated taps do not pile up objects
        // in the scene.
        Tween::Move(coin, goal, time).SetEase(ease).OnComplete([coin] { Pool::SetRecycleOrDestroy(*coin); });
    }
}
