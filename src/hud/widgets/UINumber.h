#pragma once

#include "framework/ui/UiMgr.h"

class Image;

/// A damage number that drifts away from a hit. It is shown at a point of the world, and keeps over that point, but
/// whole on the screen.
class UINumber : public Component {
public:
    List<Ref<Image>> NumImage;
    UiMgr::NumSpriteEnum color = UiMgr::NumSpriteEnum::HurtNum;
    Ref<Object> hurtNum;  // the part that drifts
    float showTime = 0;   // seconds of drifting
    float deadTime = 0;   // seconds that it stays after that
    float Xmove = 0;      // the way the tank faces
    float Ymove = 0;

    /// Takes a number from the pool and shows it at a point of the world. Hits that reach beyond the view, and levels
    /// that were started directly, show none.
    static void ShowDamage(int attack, bool isCrit, Vec3 position);

    void SetImaNum(int num);

private:
    friend Registration<UINumber>;

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void PlaceAt(Vec3 onScreen);

    Vec3 inithurtNumLocalV3;
    Vec3 TFWorldPosition;  // the point of the world that it keeps over
};
