#pragma once

#include "engine/scene/Component.h"

/// The captain of a squad, whom the others follow.
class MonsterFlag : public Component {
public:
};
