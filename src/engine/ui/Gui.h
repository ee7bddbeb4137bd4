#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class DrawList;

/// How the text of a label, button or field looks.
struct GuiStyle {
    float fontSize = 16;  // pixels
    Color textColor = kWhite;
    float stroke = 0;  // the letters' outline, as a share of the size; 0 for plain letters
    Color strokeColor{0.17f, 0.11f, 0.3f, 1};
    // Of buttons and fields: the plate's colour with a rim and a lighter top, in place of the plain plate.
    std::optional<Color> plate;
    Color rim{0.17f, 0.11f, 0.3f, 1};
};

/// Immediate-mode controls for debug overlays, drawn over everything else. Call them from Component::OnGui, which runs
/// once a frame whether or not it is drawn. Rectangles are in pixels from the TOP left of the screen, y down.
namespace Gui {

inline Rect Area(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

/// Wraps at the rectangle's width.
void Label(Rect area, std::string_view text, const GuiStyle& style = {});
/// How high a label of that width turns out.
float LabelHeight(std::string_view text, float width, const GuiStyle& style = {});

/// True in the frame in which a press that began on it ends on it.
bool Button(Rect area, std::string_view text, const GuiStyle& style = {});

/// Takes the keyboard from a press on it until a return or a press elsewhere.
void TextField(Rect area, std::string& text, const GuiStyle& style = {});

/// With no texture it fills the rectangle with the tint.
void DrawTexture(Rect area, const Texture& texture, Color tint = kWhite);

/// While this exists, controls are placed from the top left of a content that shows through `area`. Dragging and the
/// wheel change `scroll`. Scroll views do not nest.
class ScrollView {
public:
    ScrollView(Rect area, Vec2& scroll, Vec2 contentSize);
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;
    ~ScrollView();
};

/// Hands out rectangles side by side: `if (Gui::Button(row.Next(), "LOG"))`.
class Row {
public:
    Row(Vec2 topLeft, Vec2 cellSize) : next(topLeft), cellSize(cellSize) {}

    Rect Next(float cells = 1);

private:
    Vec2 next;
    Vec2 cellSize;
};

// For the engine:

/// Forgets what was placed and calls every OnGui.
void RunPass();
void Clear();
bool IsEmpty();
/// Until the next Clear: what is placed covers the screen, so the cameras need not draw.
void HideCameras();
bool HidesCameras();
/// Starts the list anew, for a picture of that many pixels, with what was placed.
void Submit(DrawList& list, Vec2 pictureSize);

}  // namespace Gui
