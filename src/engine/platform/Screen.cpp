/*
 * Holds the mode in force and at most one requested mode. SetResolution only files a request; the
 * window collects it with TakeRequest and reports the outcome through SetMode, which is what
 * changes Mode.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Strings.h"

namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

ScreenMode current;
std::optional<ScreenMode> request;

/// A minimised window may report no size at all, and everything divides by it.
ScreenMode AtLeastOnePixel(const ScreenMode& mode) {
    return {std::max(mode.width, 1), std::max(mode.height, 1), mode.fullScreen};
}

}  // namespace

ScreenMode ScreenMode::Parse(std::string_view size) {
    const List<std::string> sides = Split(size, "x");
    const auto side = [&](int index) {
        // A wrong number of parts or a side that is no number becomes 0, which the range check
        // then rejects: "1280" has one part, and "1280x32" fails on its second side.
        const int pixels = sides.Count() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kShortestSide || pixels > kLongestSide) {
            throw std::invalid_argument(fmt::format("the size must be like 1280x720, each side from {} to {}, not {}",
                                                    kShortestSide, kLongestSide, size));
        }
        return pixels;
    };
    return {side(0), side(1)};
}

const ScreenMode& Screen::Mode() {
    return current;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    request = AtLeastOnePixel({width, height, fullScreen});
}

std::optional<ScreenMode> Screen::TakeRequest() {
    // Emptying the slot hands each request out once; until then a newer SetResolution replaces the
    // older one.
    return std::exchange(request, std::nullopt);
}

void Screen::SetMode(const ScreenMode& mode) {
    current = AtLeastOnePixel(mode);
}
