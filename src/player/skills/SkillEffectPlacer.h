#pragma once

#include "engine/scene/Component.h"

class Biont;

/// The base of the components that place a skill's pooled effects around its caster.
class SkillEffectPlacer : public Component {
public:
    /// Target is the lower corner of the view behind the tank if the tank is the caster, and the tank otherwise.
    enum class CreatPoint { Self, Target };

    /// Where one set of effects goes.
    struct Place {
        CreatPoint startPoint = CreatPoint::Self;
        bool isOnGround = false;      // the start point drops to the ground
        Vec3 addPointLocalV3;         // from there, in the caster's axes
        bool isChangeRotate = false;  // the effects face the caster's way
    };

protected:
    void OnCreate() override;

    Object& Caster() const;

    /// `self` stands for CreatPoint::Self, and `scale` stretches the offset.
    Vec3 PointOf(const Place& place, const Object& self, float scale) const;
    Quat RotationOf(const Place& place) const;

private:
    Vec3 TargetPoint() const;

    Ref<Biont> biont;
};
