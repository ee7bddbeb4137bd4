/*
 * Builds a screen interface anew in each pass: calls such as Button both answer input and append
 * elements to a list. RunPass clears the list, notes where a press began and calls World::Gui,
 * during which the controls are expected to run; Submit then turns the list into quads. Layout has
 * y pointing down from the top of the screen, while input and drawing have it pointing up, so
 * FlipY converts at both ends. An open ScrollView shifts and clips what is added until it is
 * destroyed.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/sprites/Font.h"
#include "engine/scene/World.h"

namespace {

constexpr Color kButtonColor{0.33f, 0.25f, 0.55f, 0.85f};
constexpr Color kActiveColor{0.5f, 0.42f, 0.8f, 0.95f};
constexpr Color kWellColor{0, 0, 0, 0.55f};
constexpr float kGap = 2;
constexpr float kRimShare = 0.06f;    // of the plate's height
constexpr float kShineShare = 0.45f;  // the lighter top, of the height inside the rim
constexpr float kShine = 0.25f;       // how far the top goes toward white
constexpr float kPixelsPerNotch = 60;

/// A text, or else a tinted texture, at its place on the screen.
struct Element {
    Rect area;
    Color color;
    Texture texture;
    std::string text;
    float fontSize = 0;
    float stroke = 0;
    Color strokeColor;
    TextBox box;
    std::optional<Rect> clip;
};

std::vector<Element> elements;
bool hidesCameras = false;

// Of the open scroll view.
Vec2 origin;
std::optional<Rect> clip;

// Controls have no names: each knows that a press or the keyboard is its own by where the press began.
Vec2 pressPoint;
Vec2 lastPointer;
std::optional<Vec2> typingPoint;
bool fieldHasKeyboard = false;

// The flip is its own inverse, so it serves both directions: on a screen 540 high, 100 becomes 440
// and 440 becomes 100.
Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

Vec2 Pointer() {
    return FlipY(Input::MousePosition());
}

// The area is relative to the open scroll view, but the point and the clip are on the screen, so
// only the first test subtracts the origin.
bool Hits(Rect area, Vec2 point) {
    return area.Contains(point - origin) && (!clip || clip->Contains(point));
}

// Stores screen coordinates and a copy of the clip, because the scroll view will be closed by the
// time Submit reads the element.
void Add(Element element) {
    element.area = {element.area.min + origin, element.area.max + origin};
    element.clip = clip;
    elements.push_back(std::move(element));
}

void AddText(Rect area, std::string_view text, const GuiStyle& style, TextBox box) {
    // An element with empty text would be taken for a texture and drawn as a filled rectangle.
    if (!text.empty()) {
        box.size = area.Size();
        box.tags = false;
        Add({.area = area,
             .color = style.textColor,
             .text = std::string(text),
             .fontSize = style.fontSize,
             .stroke = style.stroke,
             .strokeColor = style.strokeColor,
             .box = box});
    }
}

void AddPlate(Rect area, Color color) {
    Gui::DrawTexture({area.min + kGap, area.max - kGap}, {}, color);
}

Color Lighter(Color color) {
    const Color white{1, 1, 1, color.a};
    return Lerp(color, white, kShine);
}

/// A plate of the style's own colour, lighter while held: a rim, the face, and a shine over its top.
void AddStyledPlate(Rect area, const GuiStyle& style, bool lit) {
    const Rect outer{area.min + kGap, area.max - kGap};
    // A plate 54 high leaves 50 after the gaps, so the rim is 3, the face 44 and the shine 19.8.
    // Low plates keep a rim of 2.
    const float rim = std::max(2.0f, outer.Size().y * kRimShare);
    const Rect face{outer.min + rim, outer.max - rim};
    const Color color = lit ? Lighter(*style.plate) : *style.plate;
    Gui::DrawTexture(outer, {}, style.rim);
    Gui::DrawTexture(face, {}, color);
    const Rect shine{face.min, {face.max.x, face.min.y + face.Size().y * kShineShare}};
    Gui::DrawTexture(shine, {}, Lighter(color));
}

void AddPlate(Rect area, const GuiStyle& style, bool lit, Color plain) {
    if (style.plate) {
        AddStyledPlate(area, style, lit);
    } else {
        AddPlate(area, plain);
    }
}

void TakeTyping(std::string& text) {
    // Works on whole code points, so that a backspace does not cut a multi-byte character in half.
    std::u32string characters = DecodeUtf8(text);
    for (char32_t typed : DecodeUtf8(Input::TypedText())) {
        if (typed == '\n') {
            // Dropping the point ends typing from the next pass on, when no field will claim the
            // keyboard.
            typingPoint.reset();
        } else if (typed != '\b') {
            characters.push_back(typed);
        } else if (!characters.empty()) {
            characters.pop_back();
        }
    }
    text = EncodeUtf8(characters);
}

void SubmitQuad(DrawList& list, const Paint& paint, const TextQuad& quad, Vec2 offset) {
    const auto corner = [&](Vec2 share, Color color) {
        // The share runs from 0 to 1 across the quad and picks both the position and the matching
        // texture coordinate.
        const Vec2 position = offset + glm::mix(quad.bottomLeft, quad.topRight, share);
        return FlatVertex{Vec3(position, 0), quad.region.Uv(share), color};
    };
    list.AddQuad(paint, {corner({0, 0}, quad.bottomColor), corner({1, 0}, quad.bottomColor),
                         corner({1, 1}, quad.topColor), corner({0, 1}, quad.topColor)});
}

std::vector<TextQuad> QuadsOf(const Element& element, float pixelsPerUnit) {
    if (element.text.empty()) {
        const AtlasRegion whole{element.texture, {0, 1}, {1, 0}};
        return {{Vec2(0), element.area.Size(), whole, element.color, element.color}};
    }
    std::vector<TextQuad> quads;
    const TextStyle style{
        .color = element.color, .strokeColor = element.strokeColor, .stroke = element.stroke, .drop = 0};
    Font::AppendQuads(Font::Layout(element.text, element.fontSize, element.box), style, pixelsPerUnit, quads);
    return quads;
}

}  // namespace

void Gui::Label(Rect area, std::string_view text, const GuiStyle& style) {
    AddText(area, text, style, {.align = TextAlign::TopLeft, .wrap = true});
}

float Gui::LabelHeight(std::string_view text, float width, const GuiStyle& style) {
    // Wrapping and tags must be set as Label and AddText set them, or the height would not match
    // the drawn text.
    return Font::Layout(text, style.fontSize, {.size = {width, 0}, .wrap = true, .tags = false}).size.y;
}

bool Gui::Button(Rect area, std::string_view text, const GuiStyle& style) {
    // The press must have begun here and the pointer must still be here, so sliding off before the
    // release cancels the click.
    const bool ownsPress = Hits(area, pressPoint) && Hits(area, Pointer());
    const bool held = ownsPress && Input::MouseHeld();
    AddPlate(area, style, held, held ? kActiveColor : kButtonColor);
    AddText(area, text, style, {.shrink = true});
    return ownsPress && Input::MouseReleased();
}

void Gui::TextField(Rect area, std::string& text, const GuiStyle& style) {
    const bool hasKeyboard = typingPoint && Hits(area, *typingPoint);
    if (hasKeyboard) {
        fieldHasKeyboard = true;
        TakeTyping(text);
    }
    AddPlate(area, style, hasKeyboard, hasKeyboard ? kActiveColor : kWellColor);
    const Rect inside{area.min + 3 * kGap, area.max - 3 * kGap};
    // The caret is added to the drawn copy only and does not enter the caller's text.
    AddText(inside, hasKeyboard ? text + "|" : text, style, {.align = TextAlign::Left, .shrink = true});
}

void Gui::DrawTexture(Rect area, const Texture& texture, Color tint) {
    Add({.area = area, .color = tint, .texture = texture});
}

Gui::ScrollView::ScrollView(Rect area, Vec2& scroll, Vec2 contentSize) {
    if (Input::MouseHeld() && area.Contains(pressPoint)) {
        // The content follows the pointer: dragging up by 10 lowers the pointer's y by 10 and so
        // raises scroll.y by 10.
        scroll -= Pointer() - lastPointer;
    }
    if (area.Contains(Pointer())) {
        scroll.y -= Input::MouseWheel() * kPixelsPerNotch;
    }
    // Content 900 high in an area of 400 scrolls from 0 to 500. Content smaller than the area gets
    // an upper limit of 0 and stays put.
    scroll = glm::clamp(scroll, Vec2(0), glm::max(contentSize - area.Size(), Vec2(0)));
    // The background is added before origin and clip change, since it must not move with the
    // content.
    DrawTexture(area, {}, kWellColor);
    origin = area.min - scroll;
    clip = area;
}

// Goes back to the whole screen and not to an enclosing view, so only one scroll view may be open
// at a time.
Gui::ScrollView::~ScrollView() {
    origin = Vec2(0);
    clip.reset();
}

Rect Gui::Row::Next(float cells) {
    const Rect cell{next, next + cellSize * Vec2(cells, 1)};
    next.x = cell.max.x;
    return cell;
}

void Gui::RunPass() {
    Clear();
    if (Input::MousePressed()) {
        pressPoint = Pointer();
        // Without this the first drag step would include the pointer's way to the press, and the
        // content would jump.
        lastPointer = pressPoint;
        typingPoint = pressPoint;
    }
    // A field must claim the keyboard anew in each pass, so one that is no longer shown loses it.
    // The old value tells whether text entry has to be switched.
    const bool fieldHadKeyboard = std::exchange(fieldHasKeyboard, false);
    World::Gui();
    if (fieldHasKeyboard != fieldHadKeyboard) {
        Input::SetTextEntry(fieldHasKeyboard);
    }
    if (!fieldHasKeyboard) {
        // Otherwise a field that appears later under an old press would start to take typing.
        typingPoint.reset();
    }
    // This must come after World::Gui, because scroll views measure the drag against the previous
    // pass.
    lastPointer = Pointer();
}

void Gui::Clear() {
    elements.clear();
    hidesCameras = false;
}

void Gui::HideCameras() {
    hidesCameras = true;
}

bool Gui::HidesCameras() {
    return hidesCameras;
}

bool Gui::IsEmpty() {
    return elements.empty();
}

void Gui::Submit(DrawList& list, Vec2 pictureSize) {
    const Vec2 screen = Screen::Size();
    list.Reset(View::Parallel(Vec3(screen / 2.0f, -1), kNoRotation, screen.y, 2, pictureSize));
    list.Begin(0, Vec3(0));
    for (const Element& element : elements) {
        Paint paint{.depthTest = false};
        if (element.clip) {
            paint.clip = ClipRect{Vec3(FlipY(element.clip->min), 0), Vec3(FlipY(element.clip->max), 0)};
        }
        // After the flip the greatest y is the bottom edge: on a screen 540 high, an area from 100
        // to 140 has its bottom at 400.
        const Vec2 bottomLeft = FlipY({element.area.min.x, element.area.max.y});
        // The picture may differ in size from the screen: 1080 rows for a height of 540 make 2
        // pixels per unit for the text.
        for (const TextQuad& quad : QuadsOf(element, pictureSize.y / screen.y)) {
            paint.texture = quad.region.texture;
            SubmitQuad(list, paint, quad, bottomLeft);
        }
    }
}
