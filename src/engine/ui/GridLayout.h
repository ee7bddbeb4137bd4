#pragma once

#include "engine/ui/Widget.h"

/// Puts the active children that have a rectangle into equal cells, row by row, late in every frame.
class GridLayout : public Widget {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0};
    int columns = 0;         // 0: as many as fit into the width
    Vec2 align{0.5f, 1};     // where the block of cells lies in the rectangle, in shares from its bottom left
    bool fitsCells = false;  // resizes the rectangle to the block, as the content of a scroll view needs

    /// Does it now, for code that needs the places before the frame ends.
    void Arrange();

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;
    int ColumnCount() const;
};
