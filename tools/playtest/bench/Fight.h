#pragma once

#include "playtest/bench/Figures.h"

/// The tank and the plane against twenty attackers, undrawn and drawn; and the work of loading each chapter.
void MeasureFight(Playtest& game, Figures& figures);
