/*
 * Draws a far layer of models as flat pictures that are kept from one frame to the next. Submit
 * decides whether they still fit the models, the light and the size on screen; if not, LayOut
 * drops them and cuts the layer into tiles along z. A tile in view is painted by PaintTile when it
 * has no texture and put into the list by AddTile. Tiles far out of view give up their texture but
 * keep their place.
 */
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

int tilesPainted = 0;

/// A tile's picture with its margins, in whole pixels.
Vec2 PixelSize(const Bounds& tile, float pixelsPerUnit) {
    // Each picture is 192 + 4 = 196 pixels wide. The height is rounded up, so it may cover
    // slightly more than its tile.
    return Vec2(kTileWidth, std::ceil(tile.Size().y * pixelsPerUnit)) + 2 * kMargin;
}

}  // namespace

int Painting::TilesPainted() {
    return tilesPainted;
}

bool Painting::Suits(const View& view) {
    constexpr float kLeastCosine = 0.97f;
    // 0.97 allows a turn of about 14 degrees away from -x.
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
    // The cap keeps the layer's height within kTallestTile: 256 units get at most 4 pixels each,
    // which makes a tile 192 / 4 = 48 units wide.
    const float wanted = std::min(view.PixelsPerUnit(distance), kTallestTile / bounds.Size().y);
    // Light and fog are painted into the pictures, so a change in either makes them stale.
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
            PaintTile(tile, models, list);
        }
        // The picture is taller than its tile by the margins and the rounding: 100 units at 4
        // pixels each give 404 pixels, so 101 units.
        AddTile(list, tile, PixelSize(tile.bounds, pixelsPerUnit).y / pixelsPerUnit);
    }
}

void Painting::LayOut(const std::vector<Model*>& models) {
    tiles.clear();
    const float width = kTileWidth / pixelsPerUnit;
    const float x = bounds.Center().x;
    for (const Model* model : models) {
        const Bounds box = model->WorldBounds();
        // Tiles lie on a fixed grid from z = 0. With a width of 48, a box from 50 to 100 falls
        // into tiles 1 and 2.
        for (int i = ToInt(std::floor(box.min.z / width)); static_cast<float>(i) * width < box.max.z; i++) {
            tiles[i].bounds.Include(Vec3(x, box.min.y, static_cast<float>(i) * width));
            tiles[i].bounds.Include(Vec3(x, box.max.y, static_cast<float>(i + 1) * width));
        }
    }
}

void Painting::AddTile(DrawList& list, const Tile& tile, float height) {
    // Only the part that shows is drawn: in software, a transparent pixel costs as much as any other.
    const float inset = kMargin / (kTileWidth + 2 * kMargin);
    // Sideways the margins are cut off, as the neighbours cover those strips; above and below they
    // may show.
    const float from = std::max(tile.shown.min.x, inset);
    const float to = std::min(tile.shown.max.x, 1 - inset);
    if (from >= to || tile.shown.min.y >= tile.shown.max.y) {
        return;
    }
    const Vec3 middle = tile.bounds.Center();
    const auto corner = [&](float u, float v) {
        // A side that is not cut stays on the neighbour's to the last bit, so that no crack opens between them.
        const float share = (u - inset) / (1 - 2 * inset);
        const float z = u <= inset       ? tile.bounds.min.z
                        : u >= 1 - inset ? tile.bounds.max.z
                                         : Lerp(tile.bounds.min.z, tile.bounds.max.z, share);
        return FlatVertex{.position = {middle.x, middle.y + height * (0.5f - v), z}, .uv = {u, v}};
    };
    const float top = tile.shown.min.y;
    const float bottom = tile.shown.max.y;
    list.AddQuad({.texture = tile.texture},
                 {corner(from, top), corner(to, top), corner(to, bottom), corner(from, bottom)});
}

void Painting::PaintTile(Tile& tile, const std::vector<Model*>& models, const DrawList& list) const {
    const Vec2 size = PixelSize(tile.bounds, pixelsPerUnit);
    // The eye stands one unit before the foremost model, and a depth of size + 2 ends one unit
    // behind the last.
    const Vec3 eye = WithX(tile.bounds.Center(), bounds.max.x + 1);
    View view =
        View::Parallel(eye, LookRotation(kViewDirection), size.y / pixelsPerUnit, bounds.Size().x + 2, size * 2.0f);
    // The picture is drawn at twice its size and then halved, so lines must start out twice as
    // wide.
    view.lineScale = list.GetView().lineScale * 2;
    DrawList picture;
    picture.Reset(view);
    picture.atmosphere = atmosphere;
    for (Model* model : models) {
        model->Submit(picture);
    }
    Bitmap painted = Painter::Get().DrawHalved(picture);
    // Read before the bitmap is moved into the texture.
    tile.shown = painted.Shown();
    tile.texture = Texture(std::move(painted));
    tilesPainted++;
}
