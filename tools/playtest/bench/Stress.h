#pragma once

class Figures;
class Playtest;

/// Times the engine alone on the scene "Stress", undrawn and then drawn.
void MeasureStress(Playtest& game, Figures& figures);
