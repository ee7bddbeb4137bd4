/*
 * Small scene components that act on the object they sit on. Some work every frame: following or
 * facing a target, moving, turning, scrolling a texture. Others apply a setting once to the
 * object's renderers or animator. Those with a Start use it to gather what they need, and several
 * switch themselves off there when it is missing or when their single job is done.
 */
#include "framework/utility/VeskoComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "framework/utility/VeskoLog.h"

ENUM(VeskoSpace, Self, World);
REGISTER(VeskoFollow, Component, FIELDS(target, isGlobal, isRot, isPosX, isPosY, isPosZ), CALLS(SetFollow));
REGISTER(VeskoLookAt, Component, FIELDS(target), CALLS(SetLook));
REGISTER(VeskoMonoMove, Component, FIELDS(moveSpace, moveSpeed));
REGISTER(VeskoMonoRotation, Component, FIELDS(rotSpace, isAngle, rotSpeed, rotAxis, rotAngle));
REGISTER(VeskoUVAnim, Component, FIELDS(animMaterial, offsetSpeed, offsetMin, offsetMax), STATE(currOffset));
REGISTER(VeskoRenderQueue, Component, FIELDS(renderQueueBase, autoPlay), CALLS(SetRenderQueue, GetQueue));
REGISTER(VeskoSortingOrder, Component, FIELDS(sortingOrder, autoPlay), CALLS(SetSortingOrder, GetOrder));
REGISTER(VeskoAnimator, Component, FIELDS(anim, layer, time), CALLS(PlayAnim));

// Runs Start first because Update writes back selfVec, which must hold the object's present
// position before the followed axes are replaced.
void VeskoFollow::SetFollow() {
    Start();
    Update();
}

void VeskoFollow::Start() {
    if (!target) {
        SetEnabled(false);
    }
    // Axes that aren't followed keep the value read here. With isPosY off, an object starting at y
    // = 2 and a target at (5, 7, 1) end up at (5, 2, 1).
    selfVec = isGlobal ? Owner().Position() : Owner().LocalPosition();
}

void VeskoFollow::Update() {
    if (!target) {
        VeskoLog::Error("跟随目标为空");
        return;
    }
    const Vec3 goal = isGlobal ? target->Position() : target->LocalPosition();
    const bool axes[] = {isPosX, isPosY, isPosZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (axes[axis]) {
            selfVec[axis] = goal[axis];
        }
    }
    // The whole vector is written each frame, so a move made elsewhere along an unfollowed axis is
    // undone here. Reading and writing must use the same space, or selfVec would mix world and
    // local values.
    if (isGlobal) {
        Owner().SetPosition(selfVec);
    } else {
        Owner().SetLocalPosition(selfVec);
    }
    if (isRot) {
        if (isGlobal) {
            Owner().SetRotation(target->Rotation());
        } else {
            Owner().SetLocalRotation(target->LocalRotation());
        }
    }
}

void VeskoLookAt::SetLook() {
    Start();
    Update();
}

// A target that is already set wins; the main camera is only the fallback. With neither, the
// component turns itself off.
void VeskoLookAt::Start() {
    if (!target) {
        if (const Ref<Camera> camera = Camera::Main()) {
            target = &camera->Owner();
        }
    }
    if (!target) {
        SetEnabled(false);
    }
}

void VeskoLookAt::Update() {
    if (target) {
        Owner().LookAt(target->Position());
    }
}

void VeskoMonoMove::Update() {
    // Scaling by the frame time makes the distance covered per second independent of the frame
    // rate.
    const Vec3 step = moveSpeed * Time::Delta();
    if (moveSpace == VeskoSpace::Self) {
        Owner().Translate(step);
    } else {
        Owner().MoveBy(step);
    }
}

void VeskoMonoRotation::Update() {
    // Both forms give the turn for this frame alone: 90 degrees a second over a frame of 0.02 s is
    // 1.8 degrees.
    const Quat turn = isAngle ? AngleAxis(rotAngle * Time::Delta(), rotAxis) : Euler(rotSpeed * Time::Delta());
    // Quaternion order decides the axes. Multiplying the turn on the right applies it about the
    // object's own axes, on the left about the world's. Swapping the operands would swap the two
    // modes.
    if (rotSpace == VeskoSpace::Self) {
        Owner().SetLocalRotation(Owner().LocalRotation() * turn);
    } else {
        Owner().SetRotation(turn * Owner().Rotation());
    }
}

void VeskoUVAnim::Start() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (!renderer) {
        SetEnabled(false);
        return;
    }
    // A material assigned beforehand is left in place; otherwise the renderer's first one is
    // taken, or an empty one that SetMaterial turns down by disabling the component.
    if (!animMaterial) {
        SetMaterial(renderer->materials.empty() ? Material() : renderer->materials[0]);
    }
}

void VeskoUVAnim::SetMaterial(Material material) {
    animMaterial = std::move(material);
    if (!CanScroll()) {
        SetEnabled(false);
        return;
    }
    // The offset found on the material is kept so that OnDestroy can put it back, and scrolling
    // sets out from it.
    defOffset = animMaterial.MainTextureOffset();
    currOffset = defOffset;
}

void VeskoUVAnim::Update() {
    if (!CanScroll()) {
        SetEnabled(false);
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        // An axis with no speed is skipped before the range test, so its starting offset stays
        // even when it lies outside the limits.
        if (offsetSpeed[axis] == 0) {
            continue;
        }
        currOffset[axis] += offsetSpeed[axis] * Time::Delta();
        // A step of one whole texture width can't be seen on a repeating texture, while it keeps
        // the offset from growing without end. With the default limits, 1.01 becomes 0.01 and
        // -1.01 becomes -0.01.
        if (currOffset[axis] > offsetMax[axis]) {
            currOffset[axis] -= 1;
        } else if (currOffset[axis] < offsetMin[axis]) {
            currOffset[axis] += 1;
        }
    }
    animMaterial.SetMainTextureOffset(currOffset);
}

void VeskoUVAnim::OnDestroy() {
    if (animMaterial) {
        animMaterial.SetMainTextureOffset(defOffset);
    }
}

void VeskoRenderQueue::Start() {
    if (autoPlay) {
        SetRenderQueue();
        // One application is enough, so the component rests afterwards. With autoPlay off, nothing
        // happens until SetRenderQueue is called.
        SetEnabled(false);
    }
}

void VeskoRenderQueue::SetRenderQueue() {
    const List<Ref<Renderer>> renderers = Owner().GetAll<Renderer>();
    if (renderers.empty()) {
        VeskoLog::Error("当前对象找不到 渲染对象");
        return;
    }
    // Tells renderers without a usable material apart from having no renderers at all; each case
    // logs its own error.
    bool anyMaterial = false;
    for (const Ref<Renderer>& renderer : renderers) {
        for (Material& material : renderer->materials) {
            if (material) {
                material.SetRenderQueue(renderQueueBase);
                anyMaterial = true;
            }
        }
    }
    if (!anyMaterial) {
        VeskoLog::Error("当前对象找不到 材质球");
    }
}

void VeskoRenderQueue::GetQueue() {
    for (const Ref<Renderer>& renderer : Owner().GetAll<Renderer>()) {
        for (const Material& material : renderer->materials) {
            if (material) {
                VeskoLog::Log("当前序列", material.RenderQueue());
            }
        }
    }
}

void VeskoSortingOrder::Start() {
    if (autoPlay) {
        SetSortingOrder();
        SetEnabled(false);
    }
}

void VeskoSortingOrder::SetSortingOrder() {
    for (const Ref<Renderer>& renderer : Owner().GetAll<Renderer>()) {
        renderer->sortingOrder = sortingOrder;
    }
}

void VeskoSortingOrder::GetOrder() {
    for (const Ref<Renderer>& renderer : Owner().GetAll<Renderer>()) {
        VeskoLog::Log("当前序列", renderer->sortingOrder);
    }
}

void VeskoAnimator::PlayAnim() {
    const Ref<Animator> animator = Get<Animator>();
    if (!animator) {
        VeskoLog::Error("找不到动画控制器");
        return;
    }
    animator->Play(anim, time);
    // A step of zero time applies the chosen pose now, without moving the animation on.
    animator->Step(0);
}
