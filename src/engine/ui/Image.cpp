#include "engine/ui/Image.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Brush.h"

REGISTER(Image, Graphic, FIELDS(sprite, fill, fillAmount, keepAspect), CALLS(SetFillAmount, SetNativeSize));
ENUM(Image::Fill, Right, Left, Up, Down, Clockwise, CounterClockwise);

namespace {

// A sprite stretched further than this is a soft backdrop, which would be slow to paint and gain nothing by it.
constexpr float kMostSharpStretch = 4;

Rect Part(const Rect& rect, const Rect& shares) {
    return {rect.min + rect.Size() * shares.min, rect.min + rect.Size() * shares.max};
}

Rect Fitted(const Rect& rect, Vec2 shape) {
    const Vec2 scale = rect.Size() / shape;
    const Vec2 half = shape * (std::min(scale.x, scale.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledShares(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Left:
            return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::Up:
            return {{0, 0}, {1, amount}};
        case Image::Fill::Down:
            return {{0, 1 - amount}, {1, 1}};
        default:
            return {{0, 0}, {amount, 1}};
    }
}

/// The edge of the unit square from the middle of its top round to the filled angle.
std::vector<Vec2> FilledRim(Image::Fill fill, float amount) {
    const float turn = fill == Image::Fill::Clockwise ? 1 : -1;
    const auto at = [&](float degrees) {
        const Vec2 direction(turn * std::sin(Radians(degrees)), std::cos(Radians(degrees)));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = amount * 360;
    std::vector<Vec2> rim{at(0)};
    for (float corner = 45; corner < end; corner += 90) {
        rim.push_back(at(corner));
    }
    rim.push_back(at(end));
    return rim;
}

/// How far borders of that total thickness must shrink along each axis to fit into a size.
Vec2 RoomFor(Vec2 borders, Vec2 size) {
    return glm::min(Vec2(1), size / glm::max(borders, Vec2(std::numeric_limits<float>::epsilon())));
}

/// Draws the filled part with both of its ends. Borders too thick for the whole rectangle shrink in proportion, so
/// that the ends of a bar stay round at any height.
void DrawSliced(Brush& brush, const Image& image, const Rect& whole, const Rect& filled) {
    const SpriteBorder border = image.sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 room = RoomFor(low + high, whole.Size());
    const float shrink = std::min(room.x, room.y);
    const Vec2 scale = shrink * RoomFor((low + high) * shrink, filled.Size());

    const Vec2 native = image.sprite.Size();
    const std::array<Vec2, 4> cuts{filled.min, filled.min + low * scale, filled.max - high * scale, filled.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    const AtlasRegion picture = image.sprite.Region(brush.PixelsPerUnit() * shrink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.Quad(cell(cuts, column, row), picture, image.color, cell(shares, column, row));
        }
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite) {
        Area().SetSize(sprite.Size());
    }
}

void Image::Draw(Brush& brush) const {
    const float amount = Clamp01(fillAmount);
    const Rect area = Area().LocalRect();
    if (!sprite || amount == 0 || area.Size().x <= 0 || area.Size().y <= 0) {
        return;
    }
    const Rect rect = keepAspect ? Fitted(area, sprite.Size()) : area;
    const bool isRound = fill == Fill::Clockwise || fill == Fill::CounterClockwise;
    const Rect shares = FilledShares(fill, amount);
    if (!isRound && !sprite.Border().IsEmpty()) {
        DrawSliced(brush, *this, rect, Part(rect, shares));
        return;
    }
    const Vec2 stretch = rect.Size() / sprite.Size();
    const float fineness = std::min(std::max(stretch.x, stretch.y), kMostSharpStretch);
    const AtlasRegion picture = sprite.Region(brush.PixelsPerUnit() * fineness);
    if (isRound) {
        brush.Fan(rect, picture, color, FilledRim(fill, amount));
    } else {
        brush.Quad(Part(rect, shares), picture, color, shares);
    }
}

void Image::OnLoaded(const Json& source) {
    Graphic::OnLoaded(source);
    const Anchor anchor = Area().GetAnchor();
    if (anchor.min == anchor.max && Area().Size() == Vec2(0)) {
        SetNativeSize();
    }
}
