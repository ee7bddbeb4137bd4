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
    /// Whether its picture should be painted again now, into a page with room: its page goes, and this frame has not
    /// yet painted its share of such pictures. Until then the picture is shown from where it is.
    bool IsDueToMove() const;
    /// Puts the picture into the atlas.
    void Fill(Bitmap picture);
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
    /// room, a few in each frame: until its turn comes, a picture is shown from the page that goes, which is kept for
    /// that outside the budget. Pages that show all they hold are kept even beyond it.
    static constexpr size_t kBudget = 16 << 20;

    /// How many pixels of pictures on screen a frame paints again out of a page that goes, at least one picture: about
    /// two milliseconds of painting.
    static constexpr int kAreaMovedAFrame = 32 * 1024;

    /// How long a page that goes while it shows pictures is kept for them to move out: what is left in it then is
    /// painted again as it is next drawn.
    static constexpr int kFramesToMove = 30;

    /// A page that no frame has shown for this long goes, even within the budget: what a closed panel painted is not
    /// kept for the rest of the run. Two seconds, so that a panel that comes back soon finds its pictures.
    static constexpr int kIdleFrames = 90;

    /// Drops the pages that have gone unused for `kIdleFrames`. Runs after each drawn frame.
    static void Age();

    /// Of the pages within the budget, not of those that go.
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
