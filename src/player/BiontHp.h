#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Biont;
class Image;

/// The hit-point bar that floats over an actor.
class BiontHp : public Component {
public:
    /// The places in `HpSprite`.
    enum Look { kNormal, kWarning, kPlane, kLookCount };

    Ref<Object> HpShowTF;
    Ref<Object> Hp;
    List<Sprite> HpSprite;
    Ref<Image> HpIma;
    Ref<Image> HpMutipleIma;  // drains toward HpIma after a loss
    Ref<Image> FlashIma;      // stands in for HpIma once the bar warns
    float MutipleIntervalTm = 0.05f;

    Ref<Object> WorldBiontTF;
    Ref<Biont> WorldBiont;
    float Heigh = 0;
    bool isWarning = false;

    /// Follows an actor, `heigh` above its position. It warns from the ratio `warning` down, until it is bound again.
    void setFatherTF(Biont& biont, float heigh, float warning);

private:
    friend Registration<BiontHp>;

    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void SetInit();

    /// Moves the bar, placed at `onScreen`, in from the screen's edge while its actor is in sight.
    void KeepInSight(Vec3 actorOnScreen, Vec3 onScreen);
    void ShowRatio(float ratio);
    void showHpMutiple();

    float warningNum = 0;
    float tempMutipleIntervalTm = 0;
    bool isStarted = false;
};
