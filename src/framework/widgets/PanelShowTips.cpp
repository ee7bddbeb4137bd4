/*
 * Queues toast texts and turns them into pooled tip objects, and places the level-up flourish.
 * ShowWordTips just appends to `words`; Update later takes the oldest text and SpawnTip starts it.
 * Each spawned tip stays in `specialAniList` until Recycle takes it out, either from the tip's own
 * end callback or from a clean-up here. Both effects ask OwnPlace for a marker on a visible screen
 * before they use their default place.
 */
#include "framework/widgets/PanelShowTips.h"

#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/PanelTipStart.h"
#include "framework/widgets/ShowWordTips.h"
#include "state/Data.h"

REGISTER(PanelShowTips, Component, FIELDS(rectTrans, showRoleUpLvAni, showWordTips, showWordCD),
         STATE(specialAniList, words), CALLS(ShowWordTips, HideAll, ShowRoleUpLvAni, checkRoleUpLvAni));

void PanelShowTips::ShowWordTips(std::string word) {
    Owner().Show();
    words.Add(std::move(word));
}

void PanelShowTips::HideAll() {
    // The loop ends because Recycle takes the tip out of the list, even when the reference is
    // null.
    while (!specialAniList.empty()) {
        Recycle(specialAniList.Last());
    }
    Owner().Hide();
}

void PanelShowTips::OnCreate() {
    // Kept before ShowRoleUpLvAni first moves the flourish, or a screen's own place would become
    // the default.
    levelUpHome = showRoleUpLvAni->LocalPosition();
}

void PanelShowTips::ShowRoleUpLvAni() {
    Owner().Show();
    showRoleUpLvAni->Hide();
    showRoleUpLvAni->SetLocalPosition(OwnPlace(&PanelTipStart::levelUpAt).value_or(levelUpHome));
    showRoleUpLvAni->Show();
}

void PanelShowTips::checkRoleUpLvAni() {
    // Walks a copy, since Recycle changes the list.
    for (const Ref<Object>& tip : specialAniList.Copy()) {
        if (!tip || !tip->IsShown()) {
            Recycle(tip);
        }
    }
    if (specialAniList.empty()) {
        Owner().Hide();
    }
}

void PanelShowTips::Update() {
    // A text that comes while the game is starting waits for the pool.
    if (words.empty() || showWordTm > Tool::time || !Data::self->uiPool) {
        return;
    }
    // With the default 0.2, a tip started at 10.0 holds the next one back until 10.2.
    showWordTm = Tool::time + showWordCD;
    const std::string word = words[0];
    words.RemoveAt(0);
    SpawnTip(word);
}

void PanelShowTips::OnDisable() {
    showWordTm = 0;
    words.clear();
    showRoleUpLvAni->Hide();
}

void PanelShowTips::SpawnTip(const std::string& word) {
    const Ref<Object> tip = Data::self->uiPool->SetSpawn(showWordTips, kZero, kNoRotation, Owner());
    tip->SetLocalPosition(TipStart());
    tip->SetAsLastSibling();
    specialAniList.Add(tip);
    // The leading `::` picks the component class, as the plain name means this class's method
    // here.
    tip->Get<::ShowWordTips>()->ShowWordTip(word, Guarded([this, tip] { Recycle(tip); }));
}

// Taken by value, so the tip outlives its removal from the list.
void PanelShowTips::Recycle(Ref<Object> tip) {
    specialAniList.Remove(tip);
    if (tip) {
        Pool::SetRecycleOrDestroy(*tip);
    }
}

Vec3 PanelShowTips::TipStart() const {
    // `value_or` evaluates its argument first, so `rectTrans` must be set even when a screen has
    // its own place.
    return OwnPlace(&PanelTipStart::rectTrans).value_or(PlaceOf(*rectTrans));
}

std::optional<Vec3> PanelShowTips::OwnPlace(Ref<RectTransform> PanelTipStart::*marker) const {
    const Rect screen = Get<RectTransform>()->LocalRect();
    // The first shown child with a set marker inside this panel's rectangle wins; a marker outside
    // it is passed over.
    for (const Object* panel : UiMgr::self->uiCanvas->ChildPointers()) {
        const Ref<PanelTipStart> own = panel->IsShown() ? panel->Get<PanelTipStart>() : nullptr;
        const Ref<RectTransform> place = own ? own.Pointer()->*marker : nullptr;
        if (place && screen.Contains(Vec2(PlaceOf(*place)))) {
            return PlaceOf(*place);
        }
    }
    return std::nullopt;
}

Vec3 PanelShowTips::PlaceOf(const RectTransform& marker) const {
    const Vec3 place = Owner().InverseTransformPoint(marker.Owner().Position());
    return {place.x, place.y, 0};
}
