#pragma once

#include "tests/game_support/GameTest.h"

/// The game in a real level: an empty stretch of meadow, started as a chapter is.
class LevelTest : public GameTest {
protected:
    static constexpr float kLength = 400;

    /// Plays the empty stretch as that chapter, up to the moment when the player gets control.
    /// `children` are further objects of the stretch's scene, as content writes them.
    void StartLevel(int chapterIndex = 0, const std::string& children = "[]");

    /// Runs frames until the condition holds, and fails the test if that takes longer than `seconds`.
    void RunUntil(const std::function<bool()>& isDone, float seconds = 20);

    /// How far, in pixels, the plane's bar comes down to the highest of its model in that time; below 0, the model
    /// rises into the bar. The plane bobs as it hovers, its wings flap and its blades turn.
    void ClosestOfThePlanesBarOverIt(float& closest, float seconds = 2.5f);
};
