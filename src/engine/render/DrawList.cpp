/*
 * Gathers the flat triangles and meshes of one picture, puts them in painting order and tells
 * which pixels they touch. Reset starts a picture, and Begin sets the place in the order that
 * later additions take; flat neighbours with the same place and a matching paint become one item.
 * Sorting joins more of them and rewrites the indices, so item numbers and first indices taken
 * before it no longer hold, while vertices stay where they are. The fingerprints hash what would
 * be drawn, and Reach and Hidden give the pixels a run may touch and those it surely covers.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/render/Mesh.h"

namespace {

constexpr float kPixelsRoundAnEdge = 2;  // what a rasteriser may fill beyond a triangle's exact edge, and more
constexpr float kOutlineStretch = 1.1f;  // the most that outlines grow on a model seen close
// Two triangles that share the diagonal from corner 0 to corner 2. Hidden recognises a quad by
// this very pattern.
constexpr uint32_t kQuadTriangles[] = {0, 1, 2, 0, 2, 3};
// How far a quad's corner may lie off a line of the picture for it to count as square to the picture, and how far
// inside its edge a pixel's middle must lie to be surely painted: well beyond where a rasteriser rounds its corners.
constexpr float kSquareness = 1.0f / 64;
constexpr float kSurelyInside = 1.0f / 16;

bool IsUpright(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// Where a point of the world falls on the picture, in pixels from its bottom left; nothing behind the eye.
std::optional<Vec3> OnPicture(const View& view, Vec3 point) {
    const Vec4 clip = view.worldToClip * Vec4(point, 1);
    // Written as a negation so that a w that is not a number is turned away too.
    if (!(clip.w > 1e-6f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) {
        return std::nullopt;
    }
    // Clip positions from -1 to 1 become 0 to the picture's size: 0.5 on a width of 800 gives 600.
    // The third value is w, not a depth buffer value.
    return Vec3((Vec2(clip) / clip.w * 0.5f + 0.5f) * view.size, clip.w);
}

/// The pixels whose middles lie inside a rectangle of the picture by at least `kSurelyInside`.
PixelRect PixelsInside(Vec2 from, Vec2 to) {
    // Pixel i has its middle at i + 0.5. For 2 to 5, low is ceil(1.5625) = 2 and high is
    // floor(4.4375) + 1 = 5, so pixels 2 to 4 count. Starting at 2.5, low is ceil(2.0625) = 3, as
    // the middle of pixel 2 lies right on the edge.
    const Vec2 low = glm::ceil(glm::min(from, to) + kSurelyInside - 0.5f);
    const Vec2 high = glm::floor(glm::max(from, to) - kSurelyInside - 0.5f) + 1.0f;
    // Keeps far-off corners within the range of an int before they are converted.
    const Vec2 limit(1e6f);
    const glm::ivec2 left = glm::ivec2(glm::clamp(low, -limit, limit));
    const glm::ivec2 right = glm::ivec2(glm::clamp(high, -limit, limit));
    return {left.x, left.y, right.x, right.y};
}

/// The smallest rectangle of whole pixels round points on the picture.
class Span {
public:
    /// False for a point behind the eye, or not a number, whose pixel is unknown.
    bool Include(const View& view, Vec3 point) {
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        if (!(clip.w > 1e-6f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) {
            return false;
        }
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        return true;
    }

    PixelRect Widened(float margin) const {
        // Rounds outwards: 10.3 to 20.2 with a margin of 2 becomes 8 to 23.
        const Vec2 from = glm::floor(glm::max(low - margin, Vec2(-1e6f)));
        const Vec2 to = glm::ceil(glm::min(high + margin, Vec2(1e6f)));
        return {ToInt(from.x), ToInt(from.y), ToInt(to.x), ToInt(to.y)};
    }

private:
    // The bounds start inside out, so the first point included sets both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
};

Pixel Premultiplied(Color color, Blend blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [&](float value) {
        // Adding 0.5 rounds to the nearest: 0.5 at alpha 0.5 gives 63.75 and so 64.
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    // With no alpha, a premultiplied colour is simply added, so both blends share a draw call.
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

// The blend is not compared, because the vertices already carry it in their alpha. A joined item
// keeps the paint of its first part, so its blend speaks for that part alone.
bool SharesDrawCall(const DrawList::Item& item, const Paint& paint) {
    return !item.mesh && item.paint.texture == paint.texture && item.paint.depthTest == paint.depthTest &&
           item.paint.clip == paint.clip;
}

auto SortKey(const DrawList::Place& place) {
    using Pass = DrawList::Pass;
    // The world itself comes first, or it would paint over an effect with a negative order.
    const bool isWorld = place.pass != Pass::Blended && place.sortingOrder <= 0;
    // A solid of order 0 thus comes before a blended item of order -5, while a solid of order 3
    // takes its turn among the effects.
    const int order = isWorld ? std::numeric_limits<int>::min() : place.sortingOrder;
    // Solids go from near to far, so that hidden pixels are not shaded.
    const bool solid = place.pass == Pass::Solid;
    // Solids ignore the render queue and go by rising depth. The others go by queue and then from
    // far to near, since each blends over what lies behind it.
    return std::tuple(order, place.pass, solid ? 0 : place.renderQueue, solid ? place.depth : -place.depth);
}

/// FNV-1a over the bytes of plain values: numbers, vectors, matrices and pointers. What holds a handle has its own.
class Hasher {
public:
    template <typename T>
    requires std::is_standard_layout_v<T> && std::is_copy_constructible_v<T>
    void Add(const T& value) { AddBytes(std::as_bytes(std::span(&value, 1))); }

    template <typename T>
    void AddAll(const std::vector<T>& values) {
        // The length goes in first, so that two lists hashed in a row differ from the same values
        // split at another point.
        Add(values.size());
        AddBytes(std::as_bytes(std::span(values)));
    }

    void AddBytes(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) {
            hash = (hash ^ static_cast<std::uint64_t>(byte)) * kPrime;
        }
    }

    void Add(const Texture& texture) { Add(texture.Version()); }

    void Add(const View& view) {
        Add(view.worldToClip);
        Add(view.position);
        Add(view.forward);
        Add(view.up);
        Add(view.size);
        Add(view.lineScale);
    }

    void Add(const Surface& surface) {
        Add(surface.color);
        Add(surface.overlay);
        Add(surface.texture);
        Add(surface.tiling);
        Add(surface.offset);
        Add(surface.snow);
        Add(surface.scanCenter);
        Add(surface.scanColor);
        Add(surface.lightmap);
        Add(surface.lightmapPlacement);
        Add(surface.unlit);
        Add(surface.transparent);
        Add(surface.blend);
    }

    void Add(const Paint& paint) {
        Add(paint.texture);
        Add(paint.blend);
        Add(paint.depthTest);
        // Tells an item without a clip from one whose clip equals the default.
        Add(paint.clip.has_value());
        Add(paint.clip.value_or(ClipRect{}));
    }

    void Add(const DrawList::Item& item) {
        AddLook(item);
        Add(item.firstIndex);
        Add(item.indexCount);
    }

    /// All of an item but where its indices lie.
    void AddLook(const DrawList::Item& item) {
        Add(item.place);
        // The mesh counts by its address, so a fingerprint has meaning only within one run of the
        // program.
        Add(item.mesh.get());
        Add(item.placement);
        Add(item.surface);
        Add(item.paint);
    }

    std::uint64_t Value() const { return hash; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash = 0xCBF29CE484222325;
};

}  // namespace

void DrawList::Reset(const View& newView, float newDetail) {
    // One count serves all draw lists, so each reset of any of them takes the next number.
    static unsigned pictures = 0;
    pictureNumber = ++pictures;
    view = newView;
    detail = newDetail;
    atmosphere = {};
    coversPicture = false;
    place = {};
    // Clearing keeps the vectors' memory, which the next picture fills again.
    items.clear();
    vertices.clear();
    indices.clear();
    opaqueQuads.clear();
    isSorted = false;
}

void DrawList::Begin(int sortingOrder, Vec3 position, Pass pass, int renderQueue) {
    const float depth = view.Depth(position);
    // A depth that is not a number would break the sort's ordering, and would make the place
    // unequal even to itself, so that nothing could be joined.
    place = {sortingOrder, pass, renderQueue, std::isnan(depth) ? 0 : depth};
}

void DrawList::AddQuad(const Paint& paint, const std::array<FlatVertex, 4>& corners,
                       const std::array<Rect, 2>& opaque) {
    // Noted before the corners are added, while the vertex count is still the number of the quad's
    // first vertex. Vertices are only appended until the next reset, so this list stays in rising
    // order, as the binary search in Hidden needs.
    if (std::ranges::any_of(opaque, [](const Rect& share) { return IsUpright(share); })) {
        opaqueQuads.push_back({static_cast<uint32_t>(vertices.size()), opaque});
    }
    AddTriangles(paint, corners, kQuadTriangles);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const FlatVertex> corners,
                            std::span<const uint32_t> triangles) {
    if (triangles.empty()) {
        return;
    }
    isSorted = false;
    // Only the last item can grow, because its indices are the ones at the end of the list.
    if (items.empty() || items.back().place != place || !SharesDrawCall(items.back(), paint)) {
        items.push_back({.place = place, .paint = paint, .firstIndex = static_cast<uint32_t>(indices.size())});
    }
    items.back().indexCount += static_cast<uint32_t>(triangles.size());
    for (const uint32_t index : triangles) {
        // Indices become absolute here, before the corners are appended: after one quad of four
        // vertices, the next one gets 4, 5, 6, 4, 6, 7.
        indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    }
    for (const FlatVertex& corner : corners) {
        vertices.push_back({corner.position, corner.uv, Premultiplied(corner.color, paint.blend)});
    }
}

void DrawList::AddMesh(std::shared_ptr<const Mesh> mesh, const Mat4& placement, const Surface& surface) {
    if (!mesh || mesh->IsEmpty() || surface.color.a <= 0) {
        return;
    }
    // A mesh with glass on a surface that is not see-through is added twice: once among the solids
    // and once in the pass that Begin set. The first call therefore copies the pointer, and the
    // second may move it.
    if (!surface.IsSeeThrough()) {
        AddMeshItem(Pass::Solid, mesh, placement, surface);
    }
    if (surface.IsSeeThrough() || mesh->HasGlass()) {
        AddMeshItem(place.pass, std::move(mesh), placement, surface);
    }
}

void DrawList::AddMeshItem(Pass pass, std::shared_ptr<const Mesh> mesh, const Mat4& placement, const Surface& surface) {
    items.push_back({.place = place, .mesh = std::move(mesh), .placement = placement, .surface = surface});
    // Only the item's own place changes; later additions still use the pass that Begin set.
    items.back().place.pass = pass;
    isSorted = false;
}

std::uint64_t DrawList::Fingerprint() const {
    Hasher hasher;
    hasher.Add(SceneFingerprint());
    hasher.Add(items.size());
    // Items go in as they stand in the list, so sorting can change the result.
    for (const Item& item : items) {
        hasher.Add(item);
    }
    hasher.AddAll(vertices);
    hasher.AddAll(indices);
    return hasher.Value();
}

std::uint64_t DrawList::SceneFingerprint() const {
    Hasher hasher;
    hasher.Add(view);
    hasher.Add(detail);
    hasher.Add(atmosphere.light);
    hasher.Add(atmosphere.fog);
    hasher.Add(atmosphere.fogPlane);
    hasher.Add(coversPicture);
    return hasher.Value();
}

std::uint64_t DrawList::FingerprintOf(const Item& item, uint32_t firstIndex, uint32_t indexCount) const {
    Hasher hasher;
    hasher.AddLook(item);
    hasher.Add(indexCount);
    // Hashes the vertices the indices lead to, not the index values, so that the same triangles
    // give the same result wherever they lie in the list.
    for (const uint32_t index : std::span(indices).subspan(firstIndex, indexCount)) {
        hasher.Add(vertices[index]);
    }
    return hasher.Value();
}

PixelRect DrawList::Reach(const Item& item, uint32_t firstIndex, uint32_t indexCount) const {
    Span span;
    float margin = kPixelsRoundAnEdge;
    bool known = true;
    if (item.mesh) {
        // While every corner of the bounds is in front of the eye, the mesh falls within the
        // rectangle round their projections. With one corner behind it that no longer holds, and
        // the whole picture is taken instead.
        for (const Vec3& point : item.mesh->GetBounds().Corners()) {
            known = span.Include(view, Vec3(item.placement * Vec4(point, 1))) && known;
        }
        // Outlines reach beyond the bounds, so the margin grows by the widest of them at its
        // greatest stretch.
        margin += item.mesh->WidestOutline() * kOutlineStretch * view.lineScale + 1;
    } else {
        for (const uint32_t index : std::span(indices).subspan(firstIndex, indexCount)) {
            known = span.Include(view, vertices[index].position) && known;
        }
    }
    PixelRect reach = known ? span.Widened(margin).Within(Picture()) : Picture();
    if (!item.mesh && item.paint.clip) {
        reach = reach.Within(PixelsOf(*item.paint.clip));
    }
    return reach;
}

std::array<PixelRect, 2> DrawList::Hidden(const Item& item, uint32_t firstIndex, uint32_t indexCount) const {
    // Only a lone quad that is blended by alpha and drawn without a depth test can be sure to
    // cover: the test might reject its pixels, and an additive paint lets what is beneath show
    // through.
    if (item.mesh || item.paint.depthTest || item.paint.blend != Blend::Alpha ||
        indexCount != std::size(kQuadTriangles)) {
        return {};
    }
    const auto run = std::span(indices).subspan(firstIndex, indexCount);
    const uint32_t first = run.front();
    // The run may hold halves of two neighbouring quads. It must read as one whole quad: from
    // vertex 8, that is 8, 9, 10, 8, 10, 11.
    for (size_t i = 0; i < run.size(); i++) {
        if (run[i] != first + kQuadTriangles[i]) {
            return {};
        }
    }
    // Finds the quad only if AddQuad was given an opaque part for it.
    const auto found = std::ranges::lower_bound(opaqueQuads, first, {}, &OpaqueQuad::firstVertex);
    if (found == opaqueQuads.end() || found->firstVertex != first) {
        return {};
    }
    std::array<Vec2, 4> corners;
    std::optional<float> depth;
    for (uint32_t corner = 0; corner < 4; corner++) {
        const PackedVertex& vertex = vertices[first + corner];
        const std::optional<Vec3> pixel = OnPicture(view, vertex.position);
        // Each corner must be fully opaque, which also turns away an additive quad joined to an
        // alpha item, as its vertices have alpha 0. The corners must also lie equally deep, or
        // perspective would bend the texture and its shares would not fall evenly across the quad.
        // The first corner is compared with itself.
        if (vertex.color.a != 255 || !pixel || std::abs(pixel->z - depth.value_or(pixel->z)) > 1e-5f * pixel->z) {
            return {};
        }
        depth = pixel->z;
        corners[corner] = Vec2(*pixel);
    }
    // Square to the picture: its sides run along the picture's rows and columns, and its corners join up.
    const Vec2 across = corners[1] - corners[0];
    const Vec2 upward = corners[3] - corners[0];
    const auto isAlongALine = [](Vec2 side) { return std::min(std::abs(side.x), std::abs(side.y)) <= kSquareness; };
    // With corners 0, 1 and 3 at (10, 10), (50, 10) and (10, 30), corner 2 must lie at (50, 30),
    // give or take `kSquareness`.
    const Vec2 gap = glm::abs(corners[2] - (corners[1] + upward));
    if (!isAlongALine(across) || !isAlongALine(upward) || std::max(gap.x, gap.y) > kSquareness) {
        return {};
    }
    // Pixels outside the clip are not painted, so they cannot count as covered.
    const PixelRect allowed = item.paint.clip ? PixelsOf(*item.paint.clip).Within(Picture()) : Picture();
    std::array<PixelRect, 2> hidden{};
    for (size_t part = 0; part < hidden.size(); part++) {
        const Rect& share = found->shares[part];
        if (IsUpright(share)) {
            // Shares are measured from corner 0 along the quad's own sides, so a mirrored quad or
            // one turned by a right angle works too; PixelsInside puts the two ends in order.
            const auto at = [&](Vec2 point) { return corners[0] + across * point.x + upward * point.y; };
            hidden[part] = PixelsInside(at(share.min), at(share.max)).Within(allowed);
        }
    }
    return hidden;
}

PixelRect DrawList::PixelsOf(const ClipRect& clip) const {
    const auto pixelOf = [&](Vec3 point) {
        const Vec4 clipped = view.worldToClip * Vec4(point, 1);
        // Parts of the clip beyond the picture are drawn in to its edge, and the rest goes to the
        // nearest whole pixel.
        return glm::round(glm::clamp(Vec2(clipped) / clipped.w * 0.5f + 0.5f, 0.0f, 1.0f) * view.size);
    };
    const Vec2 from = pixelOf(clip.from);
    const Vec2 to = pixelOf(clip.to);
    // The clip's two points may come in either order on the picture, as when it is seen mirrored.
    const Vec2 corner = glm::min(from, to);
    const Vec2 size = glm::abs(to - from);
    const int left = ToInt(corner.x);
    const int bottom = ToInt(corner.y);
    return {left, bottom, left + ToInt(size.x), bottom + ToInt(size.y)};
}

PixelRect DrawList::Picture() const {
    // A last pixel that is only partly inside counts: a width of 800.5 gives 801.
    return {0, 0, ToInt(std::ceil(view.size.x)), ToInt(std::ceil(view.size.y))};
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    // An empty rectangle still has coordinates, which would stretch the result if they took part.
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelRect PixelRect::Within(const PixelRect& other) const {
    // Rectangles that do not meet come out inside out: 0 to 4 within 6 to 9 gives left 6 and right
    // 4.
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void DrawList::Sort() {
    if (!isSorted) {
        Order();
    }
}

void DrawList::Order() {
    std::vector<Item*> order;
    for (Item& item : items) {
        order.push_back(&item);
    }
    // Items with equal keys keep the order in which they were added, so the later one paints over
    // the earlier.
    std::ranges::stable_sort(order, {}, [](const Item* item) { return SortKey(item->place); });

    std::vector<Item> sortedItems;
    std::vector<uint32_t> sortedIndices;
    sortedItems.reserve(items.size());
    sortedIndices.reserve(indices.size());
    for (Item* item : order) {
        // The run must be taken before `firstIndex` is rewritten below. It points into the old
        // indices, which stay untouched until the loop is over.
        const auto run = std::span(indices).subspan(item->firstIndex, item->indexCount);
        // Once in order, neighbours may be joined even when their places differ, as only their
        // sequence matters for painting. The joined item keeps the place of its first part.
        if (!item->mesh && !sortedItems.empty() && SharesDrawCall(sortedItems.back(), item->paint)) {
            sortedItems.back().indexCount += item->indexCount;
        } else {
            item->firstIndex = static_cast<uint32_t>(sortedIndices.size());
            sortedItems.push_back(std::move(*item));
        }
        sortedIndices.insert(sortedIndices.end(), run.begin(), run.end());
    }
    items = std::move(sortedItems);
    indices = std::move(sortedIndices);
    isSorted = true;
}

void DrawList::LeaveOutBefore(size_t item, uint32_t firstIndex) {
    Item& first = items.at(item);
    // `firstIndex` must lie within this item's run. For an item of 12 indices from 30, a new start
    // of 36 leaves 6; the count is worked out before the old start is overwritten.
    first.indexCount -= firstIndex - first.firstIndex;
    first.firstIndex = firstIndex;
    // Moves the items that remain, so `first` must not be used after this.
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(item));
    // Called directly, because Sort passes over a list that is still marked as sorted.
    Order();  // lets go of the indices left out
}
