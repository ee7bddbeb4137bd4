#pragma once

#include "engine/scene/Component.h"

/// Brings a robot's parts out one after another, in time with its car's clip "Transform".
class CarTransformRobotAni : public Component {
public:
    /// What happens at one moment of the clip.
    struct TransformAni {
        List<Ref<Object>> objTF;
        float aniTime = 0;  // normalised

        // Either the parts themselves are shown and scaled,
        Vec3 initScale{1};
        Vec3 endScale{1};
        float aniScaleTM = 0;
        bool beScaleEndDispose = false;

        // or pooled copies of them appear.
        bool beCreatObj = false;
        Ref<Object> initPosTF;
        Ref<Object> createParentTF;
        bool isChangeRotate = false;
    };

    List<TransformAni> objAniList;

    /// Takes the next step, if it is due.
    void UpdateLogic();

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override { aniIndex = 0; }

    int aniIndex = 0;
};
