#pragma once

#include "engine/scene/Component.h"

/// A damage number that drifts away from a hit.
class UINumber : public Component {
public:
    /// Takes a number from the pool and shows it at a point of the world. Hits that reach beyond the view, and levels
    /// that were started directly, show none.
    static void ShowDamage(int attack, bool isCrit, Vec3 position);

    void SetImaNum(int num);
};
