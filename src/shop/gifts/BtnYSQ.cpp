/*
 * Runs the red packet button as a state machine that goes from Closing through Waiting, Flying,
 * Opening and Watching back to Closing. SetOpen takes a click from Waiting to Flying, the end of
 * the tween in Fly moves on to Opening, and Update makes the remaining steps, one per frame, until
 * the animation has ended and Opened shows the gift panel. All of them share the state field,
 * which is what keeps a click in mid-flight from starting a second opening.
 */
#include "shop/gifts/BtnYSQ.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "flow/teach/PanelTeach.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/EventTriggerListener.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/GiftPack.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/ShowGiftBox.h"

REGISTER(BtnYSQ, Component, FIELDS(partentTrans, trans, background, openParticle, myAnimator),
         STATE(beShowYSQBtn, state, initPos), CALLS(SetOpen));

namespace {

constexpr char kOpen[] = "Open";
constexpr char kOpened[] = "RedParket_Open";
constexpr float kFlySeconds = 0.5f;

enum State { Closing, Waiting, Flying, Opening, Watching };

}  // namespace

void BtnYSQ::OnCreate() {
    // Kept because Fly moves the button away; Opened puts it back to this position.
    initPos = trans->Get<RectTransform>()->AnchoredPosition();
    EventTriggerListener::Get(trans)->onClick = Guarded([this](Object&) { SetOpen(); });
    beShowYSQBtn = ShowGiftBox::beShowGiftYSQBtn();
}

void BtnYSQ::OnEnable() {
    state = Closing;
    openParticle->Hide();
    background->Hide();
    if (TarvelManager::GetInstance().JudgeChannel()) {
        Owner().Hide();
    }
}

void BtnYSQ::SetOpen() {
    GiftPack::PlaySound(&SoundEffectMgr::E_Btn_Back);
    if (state != Waiting) {
        return;
    }
    state = Flying;
    if (PanelTeach::self && PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_YSQ) {
        PanelTeach::SetEndTeach(TeachEnum::Teach_YSQ);
    }
    background->Show();
    GiftPack::PlaySound(&SoundEffectMgr::E_Open_ReadPacket);
    Fly();
}

void BtnYSQ::Fly() {
    const Vec2 spot = partentTrans->Get<RectTransform>()->AnchoredPosition();
    Tween::MoveAnchored(trans, spot, kFlySeconds).OnComplete(Guarded([this] {
        // The next Update shows the particle, and only the one after it begins to look for the end
        // of the animation.
        state = Opening;
        myAnimator->SetBool(kOpen, true);
    }));
}

void BtnYSQ::Update() {
    switch (state) {
        case Closing:
            myAnimator->SetBool(kOpen, false);
            state = Waiting;
            return;
        case Opening:
            openParticle->Show();
            state = Watching;
            return;
        case Watching:
            if (myAnimator->CurrentState().HasEnded(kOpened)) {
                Opened();
            }
            return;
        // Waiting is left by a click and Flying by the tween, so there is nothing to do here in
        // either.
        default:
            return;
    }
}

void BtnYSQ::Opened() {
    // Closing, not Waiting, so that Update clears the animator's bool before another click can
    // open the packet.
    state = Closing;
    openParticle->Hide();
    background->Hide();
    trans->Get<RectTransform>()->SetAnchoredPosition(initPos);
    PanelGiftYSQ::OpenPanel({});
}
