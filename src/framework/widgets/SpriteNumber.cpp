/*
 * Draws `nums` through SpriterNumberMgr onto images gathered once from the children. setNumber
 * draws at once, while Update catches a value written straight to the field.
 */
#include "framework/widgets/SpriteNumber.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "framework/widgets/SpriterNumberMgr.h"

REGISTER(SpriteNumber, Component, FIELDS(color, beCell, beShowZero, nums),
         CALL_AS("setNumber", [](SpriteNumber& number, int num) { number.setNumber(num); }));

void SpriteNumber::OnCreate() {
    for (const Ref<Object>& child : Owner().Children()) {
        const bool isFrame = beCell && child->ChildCount() > 0;
        NumImage.Add((isFrame ? child->Child(0) : child)->Get<Image>());
    }
    Redraw();
}

void SpriteNumber::Update() {
    if (nums != curnums) {
        Redraw();
    }
}

void SpriteNumber::setNumber(int num) {
    nums = num;
    Redraw();
}

void SpriteNumber::Redraw() {
    if (!NumImage.empty() && SpriterNumberMgr::self) {
        SpriterNumberMgr::self->SetImageNumber(nums, NumImage, color, beCell, beShowZero);
        // Set only after a real draw, so while the manager is missing, Update keeps trying as long
        // as the values differ.
        curnums = nums;
    }
}
