#pragma once

#include "engine/render/sprites/Sprite.h"
#include "hud/widgets/Banner.h"

class Image;
enum class HitAniType;

/// The picture that cheers a combo.
class HitAni : public Banner {
public:
    Ref<Image> aniImg;
    List<Sprite> aniImgs;  // by HitAniType

    /// Ignored while a picture is up.
    void showHitAni(HitAniType type);

private:
    void OnDisable() override { beShowAni = false; }

    bool beShowAni = false;
};

/// Holds the combo picture, and begins each level without one.
class GameDoubleHit : public Component {
public:
    Ref<HitAni> hitAni;

    void showHitAni(HitAniType aniType) { hitAni->showHitAni(aniType); }

private:
    void OnEnable() override { hitAni->Owner().Hide(); }
};
