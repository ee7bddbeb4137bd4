/*
 * Keeps one pooled bar per actor: OnInit borrows it and leaves it hidden, hits show it, updates
 * hide it again, and SetDispose returns it.
 */
#include "enemies/base/ShowHpBar.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "framework/pool/Pool.h"
#include "player/Biont.h"
#include "player/BiontHp.h"
#include "state/Data.h"

RECORD(ShowHpBar, FIELDS(hpBarHeight, ShowTime, HpWarningNum));

void ShowHpBar::OnInit(Biont& biont) {
    if (!bh) {
        bh = Data::self->uiPool->SetSpawn(Data::self->BiontHpObj, biont.bodyCenterV3)->Get<BiontHp>();
    }
    bh->setFatherTF(biont, hpBarHeight, HpWarningNum);
    bh->HpIma->sprite = bh->HpSprite[BiontHp::kWarning];
    bh->HpMutipleIma->Owner().Hide();
    bh->FlashIma->Owner().Hide();
    SetBloodDisappear();
}

void ShowHpBar::ChangeBloodBar() {
    if (bh) {
        bh->Owner().Show();
        bh->Hp->Show();
        showTime = Time::Now();
    }
}

// Each hit restarts the time: with ShowTime 2, hits at 10 and 11 keep the bar up until 13.
void ShowHpBar::UpdateBloodBar() {
    if (ShowTime == kNeverShown || Time::Now() - showTime >= ShowTime) {
        SetBloodDisappear();
    }
}

void ShowHpBar::SetBloodDisappear() {
    if (bh) {
        bh->Hp->Hide();
    }
}

void ShowHpBar::SetDispose() {
    if (bh) {
        Pool::SetRecycleOrDestroy(bh->Owner());
        // Clearing the reference makes the next OnInit borrow a new bar.
        bh = nullptr;
    }
}
