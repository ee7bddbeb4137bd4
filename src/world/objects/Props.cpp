/*
 * Runs a fly-mode pickup from its listing for the magnet, through the pull towards the plane, to
 * the single use of its effect on contact. The list in Data is shared with the other attractable
 * objects; a prop leaves it when it is caught or disposed of. Being caught is optional, since
 * touching the player applies the effect either way.
 */
#include "world/objects/Props.h"

#include "enemies/fly/MovePathControl.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

ENUM(Props::PropType, Accelerate, Shield, Magnet, Shotgun, Gem);
REGISTER(Props, ObjectBase, FIELDS(propType, attractSpeed, accelerateTm, attractTm, shieldTm, shieldVal, propAC),
         STATE(isBeAttract));

void Props::OnInit() {
    isBeAttract = false;
    Data::self->AddToAttract(this);
}

void Props::OnDispose() {
    if (Data::self) {
        Data::self->RemoveFromAttract(this);
    }
}

void Props::UpdateLogic() {
    if (isBeAttract && FollowC::self) {
        // The plane's centre is read again every frame, so the prop follows a plane that moves.
        Owner().SetPosition(MoveTowards(GetPos(), FollowC::self->bodyCenterV3, attractSpeed * Tool::deltaTime));
    }
}

void Props::SetBeAttract() {
    if (isBeAttract) {
        return;
    }
    // isAccelerate has to be read before it is cleared below; otherwise an accelerated prop would
    // also report to its path control.
    if (!isAccelerate && movePathControl) {
        movePathControl->SetTargetDead();
    }
    isAccelerate = false;
    isBeAttract = true;
    Data::self->RemoveFromAttract(this);
}

void Props::OnTriggerEnter(Collider& other) {
    if (isDead || other.Tag() != "Player") {
        return;
    }
    // Set before the effect is applied, so that a second contact does not apply it again.
    isDead = true;
    Apply();
    SoundEffectMgr::self->SetPlayEffectAC(propAC);
    Owner().Hide();
}

// Needs the fly mode to be running, as the timed kinds go straight to FlyShootModel::self and
// FollowC::self.
void Props::Apply() const {
    switch (propType) {
        case PropType::Accelerate:
            FlyShootModel::self->SetAccelerateMode(true, accelerateTm);
            break;
        case PropType::Shield:
            FollowC::self->SetShield(shieldTm, shieldVal);
            break;
        case PropType::Magnet:
            FollowC::self->SetAttract(attractTm);
            break;
        case PropType::Shotgun:
            break;
        case PropType::Gem:
            LItemManager::Instance().AddItem(Constants::DIAMOND, 1);
            break;
    }
}
