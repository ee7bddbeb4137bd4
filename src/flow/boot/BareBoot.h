#pragma once

class Object;

/// Makes these the game's pools, and puts the first under the canvas, behind the panels.
void HandInPools(Object& uiPool, Object& objectPool, Object& pathPool);

/// Puts into play what outlives every scene, and the three pools, without the start-up screens and the menus. The
/// saved game can be read once they have had their first frame.
void PlaceKeptObjects();
