#pragma once

#include "playtest/bot/Hands.h"

/// A finger drawn from left to right through a point of the screen, stroke after stroke. It is lifted for a few frames
/// between strokes, so that the game reads each one as a cut.
class Swipe {
public:
    Swipe(int frames, float width) : frames(frames), width(width) {}

    /// The next frame of a stroke through that pixel.
    void Through(Hands& hands, Vec2 middle) {
        if (frame < frames) {
            const float share = static_cast<float>(frame) / (frames - 1);
            hands.Touch({middle.x + (share - 0.5f) * width, middle.y});
        }
        frame = frame < frames + kRestFrames ? frame + 1 : 0;
    }

    /// The next stroke starts from the left.
    void Reset() { frame = 0; }

private:
    static constexpr int kRestFrames = 4;

    int frames;
    float width;  // pixels
    int frame = 0;
};
