#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

class Mesh;

/// A corner of an unlit quad or triangle. The colour is a plain tint; the list premultiplies it.
struct FlatVertex {
    Vec3 position{0};  // in the world
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// Two opposite corners, in the world, of a rectangle outside which nothing is drawn.
struct ClipRect {
    Vec3 from{0};
    Vec3 to{0};

    bool operator==(const ClipRect&) const = default;
};

/// Whole pixels of a picture, counted from its bottom left; `right` and `top` lie just past the last.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelRect Joined(const PixelRect& other) const;
    PixelRect Within(const PixelRect& other) const;
    bool Touches(const PixelRect& other) const { return !Within(other).IsEmpty(); }

    bool operator==(const PixelRect&) const = default;
};

/// How flat triangles are drawn. Neighbours that differ at most in `blend` cost one draw call together.
struct Paint {
    Texture texture{};  // none: plain colour
    Blend blend = Blend::Alpha;
    bool depthTest = true;  // whether models in front hide it; false for canvases
    std::optional<ClipRect> clip{};
};

/// The light and haze that all models in one camera's picture share.
struct Atmosphere {
    Color light{1, 1, 1, 1};
    Color fog{1, 1, 1, 0};  // alpha: how much of it there is at its thickest
    Vec4 fogPlane{0};       // dot(fogPlane, (point, 1)) runs from 0 where the fog starts to 1 where it is thickest
};

/// All that one camera draws in one frame. It holds no graphics state, so tests can fill and read it.
///
/// Things are drawn by sorting order; within one order, solid meshes, then the backdrop behind them, shadows, and last
/// the rest by render queue and from far to near. What one drawable adds stays in the order in which it was added.
class DrawList {
public:
    enum class Pass { Solid, Backdrop, Shadow, Blended };

    /// The place in the drawing order of what is added next.
    struct Place {
        int sortingOrder = 0;
        Pass pass = Pass::Blended;
        int renderQueue = 0;
        float depth = 0;

        bool operator==(const Place&) const = default;
    };

    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    /// One mesh, or a run of flat triangles with one paint.
    struct Item {
        Place place{};
        std::shared_ptr<const Mesh> mesh{};
        Mat4 placement{1};
        Surface surface{};
        Paint paint{};
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    static constexpr int kDefaultRenderQueue = 3000;

    Atmosphere atmosphere;

    /// Set by what paints every pixel, so that the cameras below need not draw at all.
    bool coversPicture = false;

    /// Empties the list for another picture. `detail` scales the pixel sizes by which meshes are chosen.
    void Reset(const View& newView, float newDetail = 1);

    const View& GetView() const { return view; }
    float Detail() const { return detail; }

    /// Differs after each `Reset`, of this list or any other.
    unsigned PictureNumber() const { return pictureNumber; }

    /// Called before each drawable submits; a drawable may call it again to sort parts of itself elsewhere.
    void Begin(int sortingOrder, Vec3 position, Pass pass = Pass::Blended, int renderQueue = kDefaultRenderQueue);

    /// Corners go round the quad, either way; both sides are drawn. `opaque` tells where its picture is wholly opaque,
    /// in shares of the quad from its first corner towards the second (x) and the fourth (y).
    void AddQuad(const Paint& paint, const std::array<FlatVertex, 4>& corners, const std::array<Rect, 2>& opaque = {});
    void AddTriangles(const Paint& paint, std::span<const FlatVertex> corners, std::span<const uint32_t> triangles);

    void AddMesh(std::shared_ptr<const Mesh> mesh, const Mat4& placement, const Surface& surface = {});

    /// Puts the items in drawing order and joins the runs that can be drawn together, unless nothing was added since.
    void Sort();

    /// Of a sorted list, leaves out all that is drawn before the run of indices from `firstIndex` in the item.
    void LeaveOutBefore(size_t item, uint32_t firstIndex);

    /// The same for two lists that draw the same picture, and all but surely different when anything in it changed.
    std::uint64_t Fingerprint() const;

    /// Of all that the items share: the view, the detail and the light.
    std::uint64_t SceneFingerprint() const;

    /// Of what a run of an item's indices draws, wherever the run lies in the list.
    std::uint64_t FingerprintOf(const Item& item, uint32_t firstIndex, uint32_t indexCount) const;
    std::uint64_t FingerprintOf(const Item& item) const {
        return FingerprintOf(item, item.firstIndex, item.indexCount);
    }

    /// The pixels of the picture outside which a run of an item's indices, or a mesh, draws nothing, outlines
    /// included. The whole picture when unsure.
    PixelRect Reach(const Item& item, uint32_t firstIndex, uint32_t indexCount) const;
    PixelRect Reach(const Item& item) const { return Reach(item, item.firstIndex, item.indexCount); }

    /// The pixels of the picture that a run of an item's indices paints over whatever was drawn before it: none unless
    /// the run is one quad, square to the picture, that blends over what lies under it, with no depth test, opaque
    /// corners and an opaque picture there.
    std::array<PixelRect, 2> Hidden(const Item& item, uint32_t firstIndex, uint32_t indexCount) const;

    /// The pixels that a clip lets through.
    PixelRect PixelsOf(const ClipRect& clip) const;

    /// All of the picture.
    PixelRect Picture() const;

    const std::vector<Item>& Items() const { return items; }
    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    /// Where a quad's picture is wholly opaque, in shares of the quad, by its first vertex.
    struct OpaqueQuad {
        uint32_t firstVertex = 0;
        std::array<Rect, 2> shares{};
    };

    void AddMeshItem(Pass pass, std::shared_ptr<const Mesh> mesh, const Mat4& placement, const Surface& surface);

    /// What `Sort` does, also to a sorted list, where it lets go of the indices that no item draws.
    void Order();

    View view;
    float detail = 1;
    unsigned pictureNumber = 0;
    Place place;
    std::vector<Item> items;
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<OpaqueQuad> opaqueQuads;  // in the order of their vertices
    bool isSorted = false;                // nothing was added since the last sort
};
