/*
 * Uses the combo type as an index into the pictures, so their order must match the enum's values.
 */
#include "hud/widgets/GameDoubleHit.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

REGISTER(HitAni, Banner, FIELDS(aniImg, aniImgs));
REGISTER(GameDoubleHit, Component, FIELDS(hitAni));

void HitAni::showHitAni(HitAniType type) {
    if (beShowAni) {
        return;
    }
    aniImg->sprite = aniImgs[static_cast<int>(type)];
    Owner().Show();
    // If the object is still not shown, later requests stay open.
    beShowAni = Owner().IsShown();
}
