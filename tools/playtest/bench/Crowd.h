#pragma once

#include "playtest/bench/Figures.h"

/// What each monster on screen costs to draw: triangles, draw calls, processor time and memory, with none, twenty
/// and eighty standing in front of the tank. The memory of a drawn monster is what it adds to the heap's peak over the
/// frames drawn.
void MeasureCrowd(Playtest& game, Figures& figures);
