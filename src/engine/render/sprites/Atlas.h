#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/sprites/AtlasRegion.h"

struct AtlasPage;

/// A claim on a picture in the atlas. It lapses when the atlas drops the picture's page.
class AtlasSlot {
public:
    bool IsFilled() const { return !page.expired(); }
    /// Copies the picture into the atlas.
    void Fill(const Bitmap& picture);
    /// Where the picture is, which also keeps it there for this frame.
    AtlasRegion Use() const;

private:
    std::weak_ptr<AtlasPage> page;
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
    int area = 0;  // in pixels, with its margin
    mutable int lastUsedFrame = -1;
};

/// The textures that sprites and letters share, so that a panel is drawn in a few calls.
class Atlas {
public:
    /// Beyond this, the pages that have gone unused for longest are dropped. When all are on screen, a page of which
    /// less than half is shown goes, and its pictures on screen are painted again into a page with room.
    static constexpr size_t kBudget = 24 << 20;

    static size_t Bytes();

    /// Pictures are painted only at scales that are powers of the square root of two, so that one that grows or
    /// shrinks on screen is not painted anew for each frame. This is the first such step not below `scale`.
    static int StepFor(float scale);
    static float ScaleOf(int step);

    /// Drops every page. Its frames are counted by the engine's clock, which starts again with the next engine.
    static void Clear();
};
