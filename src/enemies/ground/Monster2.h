#pragma once

#include "enemies/base/Enemy.h"
#include "engine/render/Material.h"

class Renderer;

/// The exploding mouse: it never attacks, but blows itself up near the tank, and its corpse counts down and blows up.
class Monster2 : public Enemy {
public:
    List<Ref<Object>> counts;  // the digits of the countdown; the last is shown first
    Ref<Object> bomeffect;
    float bomdistance = 0;  // along the level
    AudioClip daojishiAC;
    AudioClip bomAC;
    AudioClip dyingaudio;
    Ref<Object> deadPreEffect;
    Ref<Renderer> render;  // its second material glows
    Texture showTexture;
    Material sharedMaterials;

    void SetRenderColor(float count);
    void SetCountAngle();

    /// Shows one digit; below 0, it explodes.
    void SetCount(int index);
    void BomSelf();

    bool GetIsCanBeAdsorption(Ref<Tornado> /*holder*/) override { return false; }

protected:
    void SubAwake() override;
    void SubOnEnable() override;
    Routine StartDead() override;

private:
    void OnTriggerEnter(Collider& other) override;
};
