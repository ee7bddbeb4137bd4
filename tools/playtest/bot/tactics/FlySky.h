#pragma once

#include <optional>

#include "playtest/bot/Tactic.h"

class FlyShootModel;
class FollowC;

/// Steers the plane in the sky by dragging: to the nearest pickup ahead, else level with the nearest flier to shoot it,
/// else back home. The plane fires by itself.
class FlySky : public Tactic {
public:
    /// How far the finger carries the plane in a frame, in units of the level: the bot's pace lets the plane keep up.
    static constexpr float kSkilledStepPerFrame = 1.1f;

    explicit FlySky(float stepPerFrame = kSkilledStepPerFrame) : stepPerFrame(stepPerFrame) {}

    Turn Act(Hands& hands) override;

private:
    static constexpr float kNear = 0.4f;
    static constexpr float kMargin = 0.12f;  // of the screen: a finger that gets there lets go and starts again
    static constexpr float kShootingRange = 26;

    static bool IsSteering();
    static Vec3 Goal(const FollowC& plane, const FlyShootModel& mode);
    static float PixelsPerUnit(const FollowC& plane);
    static bool IsNearEdge(Vec2 pixel);

    float stepPerFrame;
    std::optional<Vec2> finger;
};
