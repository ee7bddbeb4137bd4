#include "engine/render/sprites/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Time.h"

/// One texture, filled from the top down. Each picture goes where its bottom comes highest, on the outline of what
/// is filled so far, so that pictures of mixed sizes leave little room between them.
struct AtlasPage {
    /// A stretch of the page's width, and how far down it is filled there.
    struct Span {
        int x;
        int depth;
        int width;
    };

    Texture texture;
    std::vector<Span> outline;  // from left to right, across the whole width
    int lastUsedFrame = 0;
    int areaFilled = 0;       // by all the pictures painted into it
    int areaShown = 0;        // by the distinct pictures used in lastUsedFrame
    int areaShownBefore = 0;  // in the frame before it
    int goneAt = -1;          // the frame in which it went from the budget while it showed pictures, which move out

    size_t Bytes() const { return sizeof(Pixel) * texture.Width() * texture.Height(); }
    std::optional<glm::ivec2> Reserve(int width, int height);
    /// How far down a picture as wide as that would come to rest with its left edge where that span starts.
    std::optional<int> RestingDepth(size_t span, int width) const;
    void Cover(glm::ivec2 corner, int width, int height);
    /// Marks it used in this frame.
    void Touch();
    /// Counts a picture of it as shown in this frame, once however often it is drawn.
    void NoteUse(int pictureArea, int& pictureLastUsedFrame);
    /// What a frame that ended lately showed of it: zero once it has gone unused for a frame.
    int AreaOnScreen() const;
};

namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestSharedArea = kPageSize * kPageSize / 4;
constexpr int kMargin = 1;

std::vector<std::shared_ptr<AtlasPage>> pages;
std::vector<std::shared_ptr<AtlasPage>> going;  // gone from the budget while they showed pictures, which move out
int picturesPainted = 0;

/// What this frame has painted again out of pages that go.
struct Moved {
    int frame = -1;
    int area = 0;
} moved;

bool IsOverBudget(size_t bytesWanted) {
    return Atlas::Bytes() + bytesWanted > Atlas::kBudget;
}

void DropStalePages(size_t bytesWanted) {
    while (!pages.empty() && IsOverBudget(bytesWanted)) {
        const auto oldest = std::ranges::min_element(pages, {}, [](const auto& page) { return page->lastUsedFrame; });
        // A page of the last frame is probably on screen, only not yet reached in this one.
        if ((*oldest)->lastUsedFrame >= Time::FrameCount() - 1) {
            return;
        }
        pages.erase(oldest);
    }
}

/// Pictures that were shown once, at a scale that a panel passed through on its way in, leave most of a page unused
/// while a few of its pictures stay on screen. Painting those again into a page with room sets the page free; each is
/// shown from the page that goes until its turn comes, so that no frame paints them all at once. A page that shows most
/// of what was painted into it stays, however much of it is empty: its pictures would only be painted again into a page
/// just as empty, and that page dropped in turn, in every frame.
void DropThinPages(size_t bytesWanted) {
    const auto shownShare = [](const std::shared_ptr<AtlasPage>& page) {
        return static_cast<float>(page->AreaOnScreen()) / static_cast<float>(std::max(page->areaFilled, 1));
    };
    while (!pages.empty() && IsOverBudget(bytesWanted)) {
        const auto thinnest = std::ranges::min_element(pages, {}, shownShare);
        if (2 * (*thinnest)->AreaOnScreen() >= (*thinnest)->areaFilled) {
            return;
        }
        if ((*thinnest)->AreaOnScreen() > 0) {
            (*thinnest)->goneAt = Time::FrameCount();
            going.push_back(*thinnest);
        }
        pages.erase(thinnest);
    }
}

bool SharesAPage(int width, int height) {
    return std::max(width, height) <= kPageSize && width * height <= kLargestSharedArea;
}

std::pair<std::shared_ptr<AtlasPage>, glm::ivec2> FindRoom(int width, int height, bool shares) {
    for (auto page = pages.rbegin(); shares && page != pages.rend(); ++page) {
        if (const auto corner = (*page)->Reserve(width, height)) {
            return {*page, *corner};
        }
    }
    auto page = std::make_shared<AtlasPage>();
    page->texture = shares ? Texture(kPageSize, kPageSize) : Texture(width, height);
    DropStalePages(page->Bytes());
    DropThinPages(page->Bytes());
    pages.push_back(page);
    return {page, *page->Reserve(width, height)};
}

/// Repeats the outermost pixels, so that filtering neither fades a picture's edge nor lets a neighbour in.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap framed(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    for (int y = 0; y < framed.height; y++) {
        const Pixel* row = &picture.At(0, std::clamp(y - kMargin, 0, picture.height - 1));
        Pixel* framedRow = &framed.At(0, y);
        std::fill_n(framedRow, kMargin, row[0]);
        std::copy_n(row, picture.width, framedRow + kMargin);
        std::fill_n(framedRow + kMargin + picture.width, kMargin, row[picture.width - 1]);
    }
    return framed;
}

/// Shares of a picture from its top left, as shares from its bottom left.
Rect FromBottom(const Rect& fromTop) {
    return {{fromTop.min.x, 1 - fromTop.max.y}, {fromTop.max.x, 1 - fromTop.min.y}};
}

}  // namespace

std::optional<glm::ivec2> AtlasPage::Reserve(int width, int height) {
    if (outline.empty()) {
        outline.push_back({0, 0, texture.Width()});
    }
    std::optional<glm::ivec2> best;
    for (size_t span = 0; span < outline.size(); span++) {
        const std::optional<int> depth = RestingDepth(span, width);
        if (depth && *depth + height <= texture.Height() && (!best || *depth < best->y)) {
            best = glm::ivec2(outline[span].x, *depth);
        }
    }
    if (best) {
        Cover(*best, width, height);
    }
    return best;
}

std::optional<int> AtlasPage::RestingDepth(size_t span, int width) const {
    const int right = outline[span].x + width;
    if (right > texture.Width()) {
        return std::nullopt;
    }
    int depth = 0;
    for (size_t under = span; under < outline.size() && outline[under].x < right; under++) {
        depth = std::max(depth, outline[under].depth);
    }
    return depth;
}

void AtlasPage::Cover(glm::ivec2 corner, int width, int height) {
    const int right = corner.x + width;
    std::vector<Span> covered;
    for (const Span& span : outline) {
        if (span.x + span.width <= corner.x || span.x >= right) {
            covered.push_back(span);
            continue;
        }
        if (span.x < corner.x) {
            covered.push_back({span.x, span.depth, corner.x - span.x});
        }
        if (span.x <= corner.x) {
            covered.push_back({corner.x, corner.y + height, width});
        }
        if (span.x + span.width > right) {
            covered.push_back({right, span.depth, span.x + span.width - right});
        }
    }
    outline.clear();
    for (const Span& span : covered) {
        if (!outline.empty() && outline.back().depth == span.depth) {
            outline.back().width += span.width;
        } else {
            outline.push_back(span);
        }
    }
}

void AtlasPage::Touch() {
    const int now = Time::FrameCount();
    if (lastUsedFrame != now) {
        areaShownBefore = lastUsedFrame == now - 1 ? areaShown : 0;
        areaShown = 0;
        lastUsedFrame = now;
    }
}

void AtlasPage::NoteUse(int pictureArea, int& pictureLastUsedFrame) {
    Touch();
    const int now = Time::FrameCount();
    if (pictureLastUsedFrame != now) {
        pictureLastUsedFrame = now;
        areaShown += pictureArea;
    }
}

int AtlasPage::AreaOnScreen() const {
    const int now = Time::FrameCount();
    if (lastUsedFrame == now) {
        // This frame has not shown all that it will yet.
        return std::max(areaShown, areaShownBefore);
    }
    return lastUsedFrame == now - 1 ? areaShown : 0;
}

bool AtlasSlot::IsDueToMove() const {
    const auto home = page.lock();
    const bool hasTurn = moved.frame != Time::FrameCount() || moved.area < Atlas::kAreaMovedAFrame;
    return home && home->goneAt >= 0 && hasTurn;
}

void AtlasSlot::Fill(Bitmap picture) {
    if (const auto before = page.lock(); before && before->goneAt >= 0) {
        const int now = Time::FrameCount();
        moved = {now, (moved.frame == now ? moved.area : 0) + area};
    }
    shown = FromBottom(picture.Shown());
    std::ranges::transform(picture.Opaque(), opaque.begin(), FromBottom);
    if (picture.IsEmpty()) {
        picture = Bitmap(1, 1);
    }
    // A picture with a page of its own needs no margin: the page's edges repeat its outermost pixels.
    const bool shares = SharesAPage(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    const int margin = shares ? kMargin : 0;
    Bitmap framed = shares ? WithMargin(picture) : std::move(picture);
    const auto [home, corner] = FindRoom(framed.width, framed.height, shares);
    const Vec2 pageSize(home->texture.Width(), home->texture.Height());
    uvBottomLeft = Vec2(corner.x + margin, corner.y + framed.height - margin) / pageSize;
    uvTopRight = Vec2(corner.x + framed.width - margin, corner.y + margin) / pageSize;
    area = framed.width * framed.height;
    home->texture.Update(corner.x, corner.y, std::move(framed));
    lastUsedFrame = -1;
    home->Touch();
    home->areaFilled += area;
    page = home;
    picturesPainted++;
}

AtlasRegion AtlasSlot::Use() const {
    const auto home = page.lock();
    if (!home) {
        return {};
    }
    home->NoteUse(area, lastUsedFrame);
    return {.texture = home->texture,
            .uvBottomLeft = uvBottomLeft,
            .uvTopRight = uvTopRight,
            .shown = shown,
            .opaque = opaque};
}

void Atlas::Age() {
    const int now = Time::FrameCount();
    std::erase_if(pages, [now](const auto& page) { return now - page->lastUsedFrame > kIdleFrames; });
    // A page that goes is let go once a frame shows nothing of it, or once its pictures have had their time to move.
    std::erase_if(
        going, [now](const auto& page) { return page->lastUsedFrame != now || now - page->goneAt >= kFramesToMove; });
}

size_t Atlas::Bytes() {
    size_t total = 0;
    for (const auto& page : pages) {
        total += page->Bytes();
    }
    return total;
}

int Atlas::PicturesPainted() {
    return picturesPainted;
}

int Atlas::StepFor(float scale) {
    constexpr float kSmallest = 1.0f / 16;
    constexpr float kLargest = 4096;
    constexpr float kRoundingSlack = 0.02f;
    const float usable = scale > kSmallest ? std::min(scale, kLargest) : kSmallest;
    return static_cast<int>(std::ceil(2 * std::log2(usable) - kRoundingSlack));
}

float Atlas::ScaleOf(int step) {
    return std::exp2(step / 2.0f);
}

void Atlas::Clear() {
    pages.clear();
    going.clear();
    moved = {};
}
