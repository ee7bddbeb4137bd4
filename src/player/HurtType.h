#pragma once

/// What a hit does besides taking hit points. Each victim has its own reactions.
enum class HurtType { NON, Red, Stun, Forzen, SpecialHurt, Immobilize, FlyAway, HardHurt, Down };
