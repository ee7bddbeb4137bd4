#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"

class Model;

/// A far layer of models drawn once, flat, into upright tiles along z. They stand in the world, so they slide past as
/// slowly as the models would.
class Painting {
public:
    /// Whether the view looks along -x, as the picture was painted.
    static bool Suits(const View& view);

    /// How many tiles have been painted since the start, by all paintings.
    static int TilesPainted();

    /// Paints the tiles that have come into view, and all of them anew when the signature of the models has changed.
    void Submit(DrawList& list, int sortingOrder, const std::vector<Model*>& models, std::uint64_t modelSignature);

private:
    struct Tile {
        Bounds bounds;
        Texture texture;
        Rect shown;  // the part of the picture that shows, in shares of it from its top left
    };

    void LayOut(const std::vector<Model*>& models);
    static void AddTile(DrawList& list, const Tile& tile, float height);
    void PaintTile(Tile& tile, const std::vector<Model*>& models, const DrawList& list) const;

    std::map<int, Tile> tiles;
    Bounds bounds;
    std::uint64_t signature = 0;
    Atmosphere atmosphere;
    float pixelsPerUnit = 0;
};
