#pragma once

#include "state/RoleType.h"

class ShowPlanes;
class ShowTanks;

/// Puts a role into the showcase of its kind, and hides the other showcase.
void PutOnShow(Role role, ShowTanks& tanks, ShowPlanes& planes);
