#include "engine/render/sprites/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Time.h"

/// One texture, filled in rows of pictures of about the same height.
struct AtlasPage {
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Texture texture;
    std::vector<Shelf> shelves;
    int lastUsedFrame = 0;

    size_t Bytes() const { return sizeof(Pixel) * texture.Width() * texture.Height(); }
    std::optional<glm::ivec2> Reserve(int width, int height);
};

namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestSharedArea = kPageSize * kPageSize / 4;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;

std::vector<std::shared_ptr<AtlasPage>> pages;

void DropStalePages(size_t bytesWanted) {
    while (!pages.empty() && Atlas::Bytes() + bytesWanted > Atlas::kBudget) {
        const auto oldest = std::ranges::min_element(pages, {}, [](const auto& page) { return page->lastUsedFrame; });
        // A page of the last frame is probably on screen, only not yet reached in this one.
        if ((*oldest)->lastUsedFrame >= Time::FrameCount() - 1) {
            return;
        }
        pages.erase(oldest);
    }
}

std::pair<std::shared_ptr<AtlasPage>, glm::ivec2> FindRoom(int width, int height) {
    const bool shares = std::max(width, height) <= kPageSize && width * height <= kLargestSharedArea;
    for (auto page = pages.rbegin(); shares && page != pages.rend(); ++page) {
        if (const auto corner = (*page)->Reserve(width, height)) {
            return {*page, *corner};
        }
    }
    auto page = std::make_shared<AtlasPage>();
    page->texture = shares ? Texture(kPageSize, kPageSize) : Texture(width, height);
    DropStalePages(page->Bytes());
    pages.push_back(page);
    return {page, *page->Reserve(width, height)};
}

/// Repeats the outermost pixels, so that filtering neither fades a picture's edge nor lets a neighbour in.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap framed(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    for (int y = 0; y < framed.height; y++) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        for (int x = 0; x < framed.width; x++) {
            framed.At(x, y) = picture.At(std::clamp(x - kMargin, 0, picture.width - 1), row);
        }
    }
    return framed;
}

}  // namespace

std::optional<glm::ivec2> AtlasPage::Reserve(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool snug = height <= shelf.height && shelf.height <= height + height / 3 + kShelfStep;
        if (snug && shelf.used + width <= texture.Width()) {
            shelf.used += width;
            return glm::ivec2(shelf.used - width, shelf.y);
        }
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (width > texture.Width() || y + height > texture.Height()) {
        return std::nullopt;
    }
    const int roundedHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    shelves.push_back({y, std::min(roundedHeight, texture.Height() - y), width});
    return glm::ivec2(0, y);
}

void AtlasSlot::Fill(const Bitmap& picture) {
    Bitmap framed = WithMargin(picture.IsEmpty() ? Bitmap(1, 1) : picture);
    const auto [home, corner] = FindRoom(framed.width, framed.height);
    const Vec2 pageSize(home->texture.Width(), home->texture.Height());
    uvBottomLeft = Vec2(corner.x + kMargin, corner.y + framed.height - kMargin) / pageSize;
    uvTopRight = Vec2(corner.x + framed.width - kMargin, corner.y + kMargin) / pageSize;
    home->texture.Update(corner.x, corner.y, std::move(framed));
    home->lastUsedFrame = Time::FrameCount();
    page = home;
}

AtlasRegion AtlasSlot::Use() const {
    const auto home = page.lock();
    if (!home) {
        return {};
    }
    home->lastUsedFrame = Time::FrameCount();
    return {home->texture, uvBottomLeft, uvTopRight};
}

size_t Atlas::Bytes() {
    size_t total = 0;
    for (const auto& page : pages) {
        total += page->Bytes();
    }
    return total;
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
