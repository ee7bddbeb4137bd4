#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Image;

/// The HUD's banners in the sky: the start, and the warning that a boss comes.
class FlyRunPanel : public Component {
public:
    Ref<Object> flyStart;
    Ref<Animator> flyStartAni;
    Ref<Object> flyBossComeWarn;
    Ref<Animator> flyBossComeWarnAni;
    List<Ref<Image>> bossRaws;  // where the boss shows
    List<Sprite> bossTexs;      // the rubbish king, and every other boss

    void SetShowFlyStart();
    void SetShowBossComeWarn();
    void SetTexture(const Sprite& tex);

private:
    friend Registration<FlyRunPanel>;

    void OnEnable() override;
    void Update() override;
};
