/*
 * Places the active children in a grid, on enabling and again in every LateUpdate, so that added,
 * hidden or resized cells are picked up. Arrange derives the row length from the cell count and
 * the width, optionally resizes its own rectangle, and only then reads that rectangle to align the
 * block.
 */
#include "engine/ui/GridLayout.h"

#include "engine/reflect/Register.h"

REGISTER(GridLayout, Component, FIELDS(cellSize, spacing, columns, align, fitsCells), CALLS(Arrange));

namespace {

constexpr float kSlack = 0.01f;  // so that rounding does not lose a column that fits exactly

std::vector<RectTransform*> CellsOf(const Object& grid) {
    std::vector<RectTransform*> cells;
    for (const Object* child : grid.ChildPointers()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && child->IsActive()) {
            cells.push_back(rect.Pointer());
        }
    }
    return cells;
}

}  // namespace

void GridLayout::Arrange() {
    const std::vector<RectTransform*> cells = CellsOf(Owner());
    const int count = static_cast<int>(cells.size());
    // The lower bound of 1 keeps an empty grid from dividing by zero. With fewer cells than
    // columns the block is only as wide as its cells, so align moves what is there.
    const int perRow = std::clamp(count, 1, ColumnCount());
    // Rounds up: 7 cells at 3 per row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;
    // The last cell has no spacing after it. With no rows that would make the height negative,
    // hence the limit at 0.
    const Vec2 block = glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0));
    if (fitsCells) {
        // Without a fixed number of columns the width decides the layout, so it must stay.
        Area().SetSize({columns > 0 ? block.x : Area().Width(), block.y});
    }

    const Rect rect = Area().LocalRect();
    const Vec2 topLeft = rect.min + (rect.Size() - block) * align + Vec2(0, block.y);
    for (int i = 0; i < count; ++i) {
        Object& child = cells[i]->Owner();
        cells[i]->SetSize(cellSize);
        // Y points up, so later rows have a smaller y, and the cell height leads from the top edge
        // to the bottom one.
        const Vec2 bottomLeft = topLeft + Vec2(i % perRow, -(i / perRow)) * pitch - Vec2(0, cellSize.y);
        const Vec3 position(bottomLeft + cellSize * cells[i]->Pivot(), child.LocalPosition().z);
        if (position != child.LocalPosition()) {
            child.SetLocalPosition(position);
        }
    }
}

void GridLayout::OnEnable() {
    Arrange();
}

void GridLayout::LateUpdate() {
    Arrange();
}

int GridLayout::ColumnCount() const {
    // N cells have only N - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    return columns > 0 ? columns : std::max(ToInt((Area().Width() + spacing.x + kSlack) / (cellSize.x + spacing.x)), 1);
}
