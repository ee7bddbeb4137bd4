/*
 * Turns a click on one of the page's buttons into a row number for the derived page to sell, and
 * brings the shown rows in one by one. On each enabling the derived page's hooks run before the
 * animation, so rows they hide take no part in it.
 */
#include "shop/store/ShopPage.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/EventTriggerListener.h"

RECORD(ShopRowData, FIELDS(buyNum, costType, buyItemEnum, costNum));
REGISTER(ShopPage, Component, FIELDS(btnBuyTF), STATE(isFilled));

namespace {

constexpr float kRowStartScale = 0.2f;
constexpr float kRowSeconds = 0.3f;
constexpr float kRowStagger = 0.07f;  // between one row and the next

}  // namespace

void ShopPage::OnCreate() {
    for (const Ref<Object>& button : btnBuyTF) {
        EventTriggerListener::Get(button)->onClick = Guarded([this](Object& clicked) { OnButtonClick(clicked); });
    }
}

void ShopPage::OnEnable() {
    if (!std::exchange(isFilled, true)) {
        OnFirstShown();
    }
    OnShown();
    PlayEntrance();
}

void ShopPage::OnButtonClick(Object& button) {
    PlayClickSound();
    const auto found = std::ranges::find(btnBuyTF, &button, [](const Ref<Object>& row) { return row.Pointer(); });
    if (found != btnBuyTF.end()) {
        BtnBuy(static_cast<int>(found - btnBuyTF.begin()));
    }
}

void ShopPage::HideRowsFrom(int count) const {
    for (int i = count; i < btnBuyTF.Count(); ++i) {
        RowOf(i)->Hide();
    }
}

/// The shown rows swell in one after another. Real time, since the shop may lie over a paused level.
void ShopPage::PlayEntrance() const {
    float delay = 0;
    for (int i = 0; i < btnBuyTF.Count(); ++i) {
        const Ref<Object> row = RowOf(i);
        if (!row->IsActive()) {
            continue;
        }
        // A tween left from an earlier showing would fight the new one over the scale, so it ends
        // before the scale is reset.
        Tween::KillAll(row);
        row->SetLocalScale(kRowStartScale);
        Tween::Scale(row, 1, kRowSeconds).SetDelay(delay).SetEase(Ease::OutBack).SetRealTime();
        // Only shown rows add to the delay, so hidden ones leave no gap: three shown rows start at
        // 0, 0.07 and 0.14 seconds.
        delay += kRowStagger;
    }
}
