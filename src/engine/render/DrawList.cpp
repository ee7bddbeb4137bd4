#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <type_traits>

#include "engine/render/Mesh.h"

namespace {

Pixel Premultiplied(Color color, Blend blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [&](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    // With no alpha, a premultiplied colour is simply added, so both blends share a draw call.
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

bool SharesDrawCall(const DrawList::Item& item, const Paint& paint) {
    return !item.mesh && item.paint.texture == paint.texture && item.paint.depthTest == paint.depthTest &&
           item.paint.clip == paint.clip;
}

auto SortKey(const DrawList::Place& place) {
    using Pass = DrawList::Pass;
    // The world itself comes first, or it would paint over an effect with a negative order.
    const bool isWorld = place.pass != Pass::Blended && place.sortingOrder <= 0;
    const int order = isWorld ? std::numeric_limits<int>::min() : place.sortingOrder;
    // Solids go from near to far, so that hidden pixels are not shaded.
    const bool solid = place.pass == Pass::Solid;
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
        Add(paint.clip.has_value());
        Add(paint.clip.value_or(ClipRect{}));
    }

    void Add(const DrawList::Item& item) {
        Add(item.place);
        Add(item.mesh.get());
        Add(item.placement);
        Add(item.surface);
        Add(item.paint);
        Add(item.firstIndex);
        Add(item.indexCount);
    }

    std::uint64_t Value() const { return hash; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash = 0xCBF29CE484222325;
};

}  // namespace

void DrawList::Reset(const View& newView, float newDetail) {
    static unsigned pictures = 0;
    pictureNumber = ++pictures;
    view = newView;
    detail = newDetail;
    atmosphere = {};
    coversPicture = false;
    place = {};
    items.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Begin(int sortingOrder, Vec3 position, Pass pass, int renderQueue) {
    const float depth = view.Depth(position);
    place = {sortingOrder, pass, renderQueue, std::isnan(depth) ? 0 : depth};
}

void DrawList::AddQuad(const Paint& paint, const std::array<FlatVertex, 4>& corners) {
    static constexpr uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(paint, corners, kTriangles);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const FlatVertex> corners,
                            std::span<const uint32_t> triangles) {
    if (triangles.empty()) {
        return;
    }
    if (items.empty() || items.back().place != place || !SharesDrawCall(items.back(), paint)) {
        items.push_back({.place = place, .paint = paint, .firstIndex = static_cast<uint32_t>(indices.size())});
    }
    items.back().indexCount += static_cast<uint32_t>(triangles.size());
    for (const uint32_t index : triangles) {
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
    if (!surface.IsSeeThrough()) {
        AddMeshItem(Pass::Solid, mesh, placement, surface);
    }
    if (surface.IsSeeThrough() || mesh->HasGlass()) {
        AddMeshItem(place.pass, std::move(mesh), placement, surface);
    }
}

void DrawList::AddMeshItem(Pass pass, std::shared_ptr<const Mesh> mesh, const Mat4& placement, const Surface& surface) {
    items.push_back({.place = place, .mesh = std::move(mesh), .placement = placement, .surface = surface});
    items.back().place.pass = pass;
}

std::uint64_t DrawList::Fingerprint() const {
    Hasher hasher;
    hasher.Add(view);
    hasher.Add(detail);
    hasher.Add(atmosphere.light);
    hasher.Add(atmosphere.fog);
    hasher.Add(atmosphere.fogPlane);
    hasher.Add(coversPicture);
    hasher.Add(items.size());
    for (const Item& item : items) {
        hasher.Add(item);
    }
    hasher.AddAll(vertices);
    hasher.AddAll(indices);
    return hasher.Value();
}

void DrawList::Sort() {
    std::vector<Item*> order;
    for (Item& item : items) {
        order.push_back(&item);
    }
    std::ranges::stable_sort(order, {}, [](const Item* item) { return SortKey(item->place); });

    std::vector<Item> sortedItems;
    std::vector<uint32_t> sortedIndices;
    sortedItems.reserve(items.size());
    sortedIndices.reserve(indices.size());
    for (Item* item : order) {
        const auto run = std::span(indices).subspan(item->firstIndex, item->indexCount);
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
}
