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
    Rect shown;
    std::array<Rect, 2> opaque;
    int area = 0;  // in pixels, with its margin
    mutable int lastUsedFrame = -1;
};

/// The textures that sprites and letters share, so that a panel is drawn in a few calls.
class Atlas {
public:
    /// Beyond this, the pages that have gone unused for longest are dropped. When all are on screen, a page that shows
    /// less than half of what was painted into it goes, and its pictures on screen are painted again into a page with
    /// room. Pages that show all they hold are kept even beyond it.
    static constexpr size_t kBudget = 16 << 20;

    /// A page that no frame has shown for this long goes, even within the budget: what a closed panel painted is not
    /// kept for the rest of the run. Two seconds, so that a panel that comes back soon finds its pictures.
    static constexpr int kIdleFrames = 90;

    /// Drops the pages that have gone unused for `kIdleFrames`. Runs after each drawn frame.
    static void Age();

    static size_t Bytes();

    /// How many pictures have been painted into it since the start.
    static int PicturesPainted();

    /// Pictures are painted only at scales that are powers of the square root of two, so that one that grows or
    /// shrinks on screen is not painted anew for each frame. This is the first such step not below `scale`.
    static int StepFor(float scale);
    static float ScaleOf(int step);

    /// Drops every page. Its frames are counted by the engine's clock, which starts again with the next engine.
    static void Clear();
};
