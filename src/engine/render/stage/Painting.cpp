#include "engine/render/stage/Painting.h"

#include "engine/render/Model.h"
#include "engine/render/gl/Painter.h"

namespace {

constexpr float kTileWidth = 192;  // pixels
constexpr float kTallestTile = 1024;

/// Painted on each side of a tile and not shown, so that neighbours meet without a seam.
constexpr float kMargin = 2;

/// A tile is dropped once it is this many of its widths out of view.
constexpr float kKeptDistance = 3;

const Vec3 kViewDirection(-1, 0, 0);

/// A tile's picture with its margins, in whole pixels.
Vec2 PixelSize(const Bounds& tile, float pixelsPerUnit) {
    return Vec2(kTileWidth, std::ceil(tile.Size().y * pixelsPerUnit)) + 2 * kMargin;
}

}  // namespace

bool Painting::Suits(const View& view) {
    constexpr float kLeastCosine = 0.97f;
    return Dot(view.LevelForward(), kViewDirection) > kLeastCosine;
}

void Painting::Submit(DrawList& list, int sortingOrder, const std::vector<Model*>& models,
                      std::uint64_t modelSignature) {
    if (models.empty()) {
        return;
    }
    const View& view = list.GetView();
    const bool hasChanged = modelSignature != signature;
    if (hasChanged) {
        bounds = {};
        for (const Model* model : models) {
            bounds.Include(model->WorldBounds());
        }
    }
    const float distance = view.position.x - bounds.Center().x;
    const float wanted = std::min(view.PixelsPerUnit(distance), kTallestTile / bounds.Size().y);
    const bool isRelit = list.atmosphere.light != atmosphere.light || list.atmosphere.fog != atmosphere.fog;
    if (hasChanged || isRelit || !IsAlikeInSize(wanted, pixelsPerUnit)) {
        signature = modelSignature;
        atmosphere = list.atmosphere;
        pixelsPerUnit = wanted;
        LayOut(models);
    }

    list.Begin(sortingOrder, WithZ(bounds.Center(), view.position.z), DrawList::Pass::Backdrop);
    for (auto& [index, tile] : tiles) {
        if (!view.Sees(tile.bounds)) {
            if (!view.Sees(tile.bounds.Center(), kKeptDistance * tile.bounds.Size().z)) {
                tile.texture = {};
            }
            continue;
        }
        if (!tile.texture) {
            tile.texture = PaintTile(tile, models, list);
        }
        const Vec2 size = PixelSize(tile.bounds, pixelsPerUnit);
        const float halfHeight = size.y / pixelsPerUnit / 2;
        const float inset = kMargin / size.x;
        const Vec3 middle = tile.bounds.Center();
        const auto corner = [&](float z, float u, float v) {
            return FlatVertex{.position = {middle.x, middle.y + halfHeight * (1 - 2 * v), z}, .uv = {u, v}};
        };
        const float left = tile.bounds.min.z;
        const float right = tile.bounds.max.z;
        list.AddQuad({.texture = tile.texture}, {corner(left, inset, 0), corner(right, 1 - inset, 0),
                                                 corner(right, 1 - inset, 1), corner(left, inset, 1)});
    }
}

void Painting::LayOut(const std::vector<Model*>& models) {
    tiles.clear();
    const float width = kTileWidth / pixelsPerUnit;
    const float x = bounds.Center().x;
    for (const Model* model : models) {
        const Bounds box = model->WorldBounds();
        for (int i = ToInt(std::floor(box.min.z / width)); static_cast<float>(i) * width < box.max.z; i++) {
            tiles[i].bounds.Include(Vec3(x, box.min.y, static_cast<float>(i) * width));
            tiles[i].bounds.Include(Vec3(x, box.max.y, static_cast<float>(i + 1) * width));
        }
    }
}

Texture Painting::PaintTile(const Tile& tile, const std::vector<Model*>& models, const DrawList& list) const {
    const Vec2 size = PixelSize(tile.bounds, pixelsPerUnit);
    const Vec3 eye = WithX(tile.bounds.Center(), bounds.max.x + 1);
    View view =
        View::Parallel(eye, LookRotation(kViewDirection), size.y / pixelsPerUnit, bounds.Size().x + 2, size * 2.0f);
    view.lineScale = list.GetView().lineScale * 2;
    DrawList picture;
    picture.Reset(view);
    picture.atmosphere = atmosphere;
    for (Model* model : models) {
        model->Submit(picture);
    }
    return Texture(Painter::Get().DrawHalved(picture));
}
