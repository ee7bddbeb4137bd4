#pragma once

/// Puts into play what outlives every scene, and the three pools, without the start-up screens and the menus. The
/// saved game can be read once they have had their first frame.
void PlaceKeptObjects();
