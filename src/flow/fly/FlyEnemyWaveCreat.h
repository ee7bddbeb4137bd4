#pragma once

// The sub-waves live with the wave controller that runs them.
#include "flow/fly/FlyEnemyWave.h"
