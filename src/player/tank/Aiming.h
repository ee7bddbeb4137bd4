#pragma once

#include "framework/base/Tool.h"

/// How guns and fire points swing.
namespace Aiming {

/// The share of the remaining way that a gun covers in a second, while it aims.
inline constexpr float kRate = 10;

inline void EaseTo(Object& gun, Quat localRotation, float rate) {
    gun.SetLocalRotation(Slerp(gun.LocalRotation(), localRotation, Tool::deltaTime * rate));
}

/// One frame's turn toward a direction in the axes of the gun's parent.
inline void TurnToward(Object& gun, Vec3 direction) {
    EaseTo(gun, LookRotation(direction), kRate);
}

}  // namespace Aiming
