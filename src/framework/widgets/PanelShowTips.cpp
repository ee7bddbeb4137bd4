#include "framework/widgets/PanelShowTips.h"

#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/widgets/ShowWordTips.h"
#include "state/Data.h"

REGISTER(PanelShowTips, Component, FIELDS(rectTrans, showRoleUpLvAni, showWordTips, showWordCD),
         STATE(specialAniList, words), CALLS(ShowWordTips, HideAll, ShowRoleUpLvAni, checkRoleUpLvAni));

void PanelShowTips::ShowWordTips(std::string word) {
    Owner().Show();
    words.Add(std::move(word));
}

void PanelShowTips::HideAll() {
    while (!specialAniList.empty()) {
        Recycle(specialAniList.Last());
    }
    Owner().Hide();
}

void PanelShowTips::ShowRoleUpLvAni() {
    Owner().Show();
    showRoleUpLvAni->Hide();
    showRoleUpLvAni->Show();
}

void PanelShowTips::checkRoleUpLvAni() {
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
    tip->Get<RectTransform>()->SetAnchoredPosition3D(Vec3(rectTrans->AnchoredPosition(), 0));
    tip->SetAsLastSibling();
    specialAniList.Add(tip);
    tip->Get<::ShowWordTips>()->ShowWordTip(word, Guarded([this, tip] { Recycle(tip); }));
}

void PanelShowTips::Recycle(Ref<Object> tip) {
    specialAniList.Remove(tip);
    if (tip) {
        Pool::SetRecycleOrDestroy(*tip);
    }
}
