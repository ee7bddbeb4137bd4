#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Gives the image on its object the picture of a role.
class RolePortrait : public Component {
public:
    List<Sprite> tanks;  // by role index
    List<Sprite> planes;

    void Show(RoleType roleType, int roleI);
};
