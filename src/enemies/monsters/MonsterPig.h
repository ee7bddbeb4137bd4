#pragma once

#include "enemies/base/Enemy.h"

/// One of the three racing pigs that guide the tank along the road. Its race is yet to be written; for now a door
/// only lets it out.
class MonsterPig : public Enemy {};
