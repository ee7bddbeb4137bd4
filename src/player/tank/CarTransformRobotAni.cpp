/*
 * Walks through a list of steps as the role's clip "Transform" plays. Each call of UpdateLogic
 * takes at most one step, which either spawns copies of its parts or reveals the parts themselves.
 * The object hides itself on the call after the last step, and enabling it again starts from the
 * first.
 */
#include "player/tank/CarTransformRobotAni.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "player/Biont.h"
#include "state/Data.h"

RECORD(CarTransformRobotAni::TransformAni, FIELDS(objTF, aniTime, initScale, endScale, aniScaleTM, beScaleEndDispose,
                                                  beCreatObj, initPosTF, createParentTF, isChangeRotate));
REGISTER(CarTransformRobotAni, Component, FIELDS(objAniList));

namespace {

using Step = CarTransformRobotAni::TransformAni;

void SpawnCopy(const Step& step, Ref<Object> part, const Biont& role) {
    const Quat rotation = step.isChangeRotate ? role.Owner().Rotation() : kNoRotation;
    const Ref<Object> copy =
        Data::self->objectPool->SetSpawn(part, step.initPosTF->Position(), rotation, step.createParentTF);
    copy->SetLocalPosition(kZero);
    copy->SetLocalRotation(kNoRotation);
}

void Reveal(const Step& step, Ref<Object> part) {
    // The scale is set before the part is shown, so that it does not appear at its old size. With
    // an aniScaleTM of 0 it keeps initScale, and neither endScale nor beScaleEndDispose has an
    // effect.
    part->SetLocalScale(step.initScale);
    if (step.aniScaleTM > 0) {
        const Tween growth = Tween::Scale(part, step.endScale, step.aniScaleTM);
        if (step.beScaleEndDispose) {
            growth.OnComplete([part] { part->Hide(); });
        }
    }
    part->Show();
}

}  // namespace

void CarTransformRobotAni::OnLoaded(const Json& source) {
    for (const Step& step : objAniList) {
        if (step.beCreatObj && (!step.initPosTF || !step.createParentTF)) {
            source.Fail("a step with beCreatObj needs initPosTF and createParentTF");
        }
    }
}

void CarTransformRobotAni::UpdateLogic() {
    if (!objAniList.HasIndex(aniIndex)) {
        Owner().Hide();
        return;
    }
    const Biont& role = *Owner().GetInParents<Biont>();
    const Step& step = objAniList[aniIndex];
    // A step holds up those behind it, so the list must be in order of aniTime. With times of 0.2
    // and 0.5 and the clip at 0.6, this call takes the first step and the next call the second.
    if (!role.curAnimatorStateInfo.IsName("Transform") || role.curAnimatorStateInfo.normalizedTime < step.aniTime) {
        return;
    }
    for (const Ref<Object>& part : step.objTF) {
        if (step.beCreatObj) {
            SpawnCopy(step, part, role);
        } else {
            Reveal(step, part);
        }
    }
    ++aniIndex;
}
