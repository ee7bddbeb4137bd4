/*
 * Turns names and JSON descriptions into sources that live for good, and paints them into the
 * atlas when a region is asked for. A sprite is only a pointer to its source. Region picks a scale
 * step, and Painted then reuses a picture, paints a whole one, or hands a large one to
 * PaintedInBands. The bands, kept in `easels`, and the whole pictures count against one share of
 * pixels that starts afresh with each frame.
 */
#include "engine/render/sprites/Sprite.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Portrait.h"
#include "engine/render/sprites/Lettering.h"
#include "engine/render/sprites/SpriteSource.h"
#include "engine/render/sprites/Svg.h"

namespace {

// Limits the scale in Region: a source 512 units wide is painted at no more than 4 pixels to a
// unit.
constexpr float kLongestSide = 2048;  // pixels
constexpr float kPortraitSize = 96;

/// Filtering can halve a picture before it starts to shimmer.
constexpr int kSpareSteps = 2;

// Loading parses and translates a drawing but paints nothing, so a failure of the rasterizer does
// not show here.
const ContentCheck drawingCheck("sprites", ".svg", [](const std::string& name) { Sprite::Load(name); });
const ContentCheck descriptionCheck("sprites", ".json", [](const std::string& name) { Sprite::Load(name); });

/// The source under that key, made by `make` if it is the first of its kind.
const SpriteSource* Intern(std::string_view key, const std::function<SpriteSource()>& make) {
    // Nodes of a std::map stay where they are and none is erased here, so the pointers given out
    // remain valid. Sprites compare by these pointers: the same look under two keys makes two
    // unequal sprites.
    static std::map<std::string, SpriteSource, std::less<>> sources;
    const auto known = sources.find(key);
    // If `make` throws, nothing has been added yet, and the next call tries again.
    return &(known != sources.end() ? known : sources.emplace(key, make()).first)->second;
}

// The variant is cut off: "ui/button:green" leads to "sprites/ui/button.svg". Without a colon the
// whole name is taken.
std::string DrawingPath(std::string_view name) {
    return fmt::format("sprites/{}.svg", name.substr(0, name.find(':')));
}

std::string DescriptionName(std::string_view name) {
    return fmt::format("sprites/{}", name);
}

SpriteSource FromDrawing(const std::string& name, const Json& arguments) {
    const std::string path = DrawingPath(name);
    const std::optional<std::string> text = Content::ReadText(path);
    if (!text) {
        throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    }
    const size_t colon = name.find(':');
    const Svg drawing(path, *text, colon == name.npos ? "" : name.substr(colon + 1), arguments);
    // Both functions hold their own copy of the drawing, since the source outlives this call.
    return {name, drawing.Size(), drawing.Border(), [drawing](glm::ivec2 pixels) { return drawing.Rasterize(pixels); },
            [drawing](glm::ivec2 pixels, int first, int rows) { return drawing.RasterizeRows(pixels, first, rows); }};
}

/// The room that a text takes without its stroke. All digits get the same, so that they line up in a counter.
Vec2 RoomFor(const std::string& text, float fontSize) {
    const bool isDigit = text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]));
    const Vec2 room = Font::Measure(isDigit ? "0" : text, fontSize);
    // Takes off the gap between lines, which a single line does not need: 6 units at a font size
    // of 24.
    return {room.x, room.y - (Font::kLineHeight - 1) * fontSize};
}

SpriteSource FromLetters(const Json& json, const std::string& name, const std::string& text) {
    constexpr float kOverhang = 0.05f;
    const TextStyle style = json.Has("style") ? TextStyle::FromJson(json["style"]) : TextStyle();
    const float drop = style.stroke > 0 ? style.drop * style.size : 0;
    // The stroke and the overhang lie on both sides, the drop only below. The default style at
    // size 24 adds 7.2 units each way and 1.68 more to the height.
    Vec2 size = RoomFor(text, style.size) + Vec2(2 * (style.stroke + kOverhang) * style.size) + Vec2(0, drop);
    if (json.Has("icon")) {
        size = Vec2(std::max(size.x, size.y));
    }
    size = glm::ceil(size);
    const auto paint = [=](glm::ivec2 pixels) {
        // The text is centred in a box taller by `drop`, which lifts it by half of that and leaves
        // room for the lowered stroke beneath.
        const TextLayout layout = Font::Layout(text, style.size, {.size = size + Vec2(0, drop)});
        return Lettering::Paint(layout, style, size, pixels);
    };
    return {name, size, {}, paint};
}

SpriteSource FromPortrait(const Json& json) {
    const Portrait portrait = Portrait::FromJson(json, {"name", "size"});
    const auto paint = [portrait](glm::ivec2 pixels) { return portrait.Draw(pixels.x, pixels.y); };
    // Like letters, a portrait has no `paintRows`, so it is painted whole however large it is.
    return {portrait.model, json.Vec2Or("size", Vec2(kPortraitSize)), {}, paint};
}

SpriteSource FromDescription(const Json& json) {
    if (const Json* drawing = json.Find("svg")) {
        // What remains after the two removals goes to the drawing as its parameters, and the
        // drawing refuses a name that it does not declare.
        Json arguments = json;
        arguments.Remove("svg");
        arguments.Remove("name");
        return FromDrawing(drawing->AsString(), arguments);
    }
    if (const Json* words = json.Find("text")) {
        json.AllowOnly({"name", "text", "style"});
        // A number may stand without quotes, as in {"text": 5}.
        const std::string text = words->IsNumber() ? words->Dump() : words->AsString();
        return FromLetters(json, text, text);
    }
    if (const Json* icon = json.Find("icon")) {
        json.AllowOnly({"name", "icon", "style"});
        // Checked here so that an unknown icon fails on loading and not when it is painted.
        if (!Typeface::FindIcon(icon->AsString())) {
            throw ContentError(fmt::format("there is no icon \"{}\"", icon->AsString()));
        }
        return FromLetters(json, icon->AsString(), fmt::format("<icon={}>", icon->AsString()));
    }
    if (!json.Has("model")) {
        throw ContentError("a sprite is a name, or an object with \"svg\", \"text\", \"icon\" or \"model\"");
    }
    return FromPortrait(json);
}

/// What this frame has painted of pictures.
struct Share {
    int frame = -1;
    int area = 0;
} share;

int ShareLeft() {
    if (share.frame != Time::FrameCount()) {
        share = {Time::FrameCount(), 0};
    }
    // Can be negative, because whole pictures are painted even when the share is used up.
    return Sprite::kAreaPaintedAFrame - share.area;
}

void Spend(int area) {
    // Called for its reset: without it the area would be added to an earlier frame's count and
    // then be thrown away.
    ShareLeft();
    share.area += area;
}

/// A large picture that is painted a band of rows at a time.
struct Easel {
    Bitmap picture;
    // Counted from the top; the rows from here down are still to be painted.
    int rowsDone = 0;
    int lastFrame = 0;  // in which it was last wanted
};

/// Of each source, for each step: a picture shown at two sizes is painted at both.
std::map<std::pair<const SpriteSource*, int>, Easel> easels;

/// What a picture that is no longer drawn left half painted is not kept.
void DropIdleEasels() {
    const int now = Time::FrameCount();
    std::erase_if(easels, [now](const auto& entry) {
        const int last = entry.second.lastFrame;
        // A last frame later than now is left from before the count went back, so its age means
        // nothing.
        return last > now || now - last > Atlas::kIdleFrames;
    });
}

/// The easel of that source for that step, started anew if it held a picture of another size.
Easel& EaselFor(const SpriteSource* source, int step, glm::ivec2 pixels) {
    // Comes before the lookup, so a picture left idle too long starts again at its first row, even
    // if it is the one wanted now.
    DropIdleEasels();
    Easel& easel = easels[{source, step}];
    if (easel.picture.width != pixels.x || easel.picture.height != pixels.y) {
        easel = {.picture = Bitmap(pixels.x, pixels.y)};
    }
    easel.lastFrame = Time::FrameCount();
    return easel;
}

/// Paints the next rows of the picture, as many as this frame's share leaves room for, at least one if any is left.
void PaintBand(const SpriteSource& source, Easel& easel) {
    const int left = ShareLeft();
    if (left <= 0) {
        return;
    }
    const Bitmap& picture = easel.picture;
    // With a full share, a picture 2048 pixels wide gets 131072 / 2048 = 64 rows. With 1000 pixels
    // left the division gives 0, and one row is painted all the same. The width must not be 0,
    // which PixelsAt sees to.
    const int rows = std::min(picture.height - easel.rowsDone, std::max(left / picture.width, 1));
    const Bitmap band = source.paintRows({picture.width, picture.height}, easel.rowsDone, rows);
    // Bands are as wide as the picture, so their rows can be copied in one run.
    std::ranges::copy(band.pixels,
                      easel.picture.pixels.begin() + static_cast<ptrdiff_t>(easel.rowsDone) * picture.width);
    easel.rowsDone += rows;
    Spend(picture.width * rows);
}

// Changes only what the sprite is called, not the key that it is found by.
SpriteSource Named(SpriteSource source, std::string_view name) {
    source.name = name;
    return source;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    return Sprite(Intern(name, [name] {
        // A description wins over a drawing of the same name. It is looked up by the full name,
        // with any variant still in it.
        const bool isDescribed = Content::HasDocument(DescriptionName(name));
        return isDescribed ? Named(FromDescription(Content::Document(DescriptionName(name))), name)
                           : FromDrawing(std::string(name), {});
    }));
}

// Looks for the file and not inside it; whether a drawing has the variant is found out in Load.
bool Sprite::Exists(std::string_view name) {
    return Content::Locate(DrawingPath(name)) || Content::HasDocument(DescriptionName(name));
}

Sprite Sprite::FromJson(const Json& json) {
    if (json.IsNull() || json == Json("")) {
        return {};
    }
    try {
        if (json.IsString()) {
            return Load(json.AsString());
        }
        // The key is the object's whole text, so equal descriptions share one source and its
        // pictures.
        return Sprite(Intern(json.Dump(), [&] {
            const SpriteSource source = FromDescription(json);
            // Without a "name" the sprite is called after its drawing, text, icon or model.
            return Named(source, json.StringOr("name", source.name));
        }));
    } catch (const ContentError& error) {
        // An error that already begins with this place in the content goes on as it is; others get
        // the place put in front by Fail.
        if (std::string_view(error.what()).starts_with(json.Where())) {
            throw;
        }
        json.Fail(error.what());
    }
}

Sprite Sprite::White() {
    constexpr float kSide = 4;
    const auto paint = [](glm::ivec2 pixels) { return Bitmap(pixels.x, pixels.y, {255, 255, 255, 255}); };
    static const SpriteSource white{"white", Vec2(kSide), {}, paint};
    return Sprite(&white);
}

Json Sprite::ToJson() const {
    return source ? Json(source->name) : Json();
}

const std::string& Sprite::Name() const {
    // Outlives the call, so that a reference to it can be returned.
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::Size() const {
    return source ? source->size : Vec2(0);
}

SpriteBorder Sprite::Border() const {
    return source ? source->border : SpriteBorder();
}

AtlasRegion Sprite::Region(float pixelsPerUnit) const {
    if (!source) {
        return {};
    }
    // White looks the same at any size.
    const bool isWhite = *this == White();
    const float finest = isWhite ? 1 : kLongestSide / std::max(source->size.x, source->size.y);
    AtlasRegion region = Painted(Atlas::StepFor(std::min(pixelsPerUnit, finest)), finest);
    // Set on this copy of the region, as the atlas does not know which picture is the white one.
    region.isPlain = isWhite;
    return region;
}

AtlasRegion Sprite::Painted(int step, float finest) const {
    // For step 3 this looks at steps 3, 4 and 5, the nearest first. A finer picture saves painting
    // another, but one still finer would shimmer.
    const auto last = source->pictures.upper_bound(step + kSpareSteps);
    for (auto picture = source->pictures.lower_bound(step); picture != last; ++picture) {
        // PaintInto fills the entry that is already there, so the loop's iterators stay valid.
        if (picture->second.IsDueToMove()) {
            // The same picture again, into a page that stays.
            PaintInto(picture->first, finest);
        }
        if (picture->second.IsFilled()) {
            return picture->second.Use();
        }
    }
    // A step's scale may lie above the finest allowed, so it is limited again here.
    const glm::ivec2 pixels = PixelsAt(std::min(Atlas::ScaleOf(step), finest));
    if (source->paintRows && pixels.x * pixels.y > kAreaPaintedAFrame) {
        return PaintedInBands(step, finest);
    }
    return PaintInto(step, finest).Use();
}

AtlasRegion Sprite::PaintedInBands(int step, float finest) const {
    const glm::ivec2 pixels = PixelsAt(std::min(Atlas::ScaleOf(step), finest));
    // Unlike Painted, this takes a picture at any distance, coarser ones too: it only has to
    // bridge a few frames.
    const AtlasSlot* shown = NearestPainted(step);
    if (!shown) {
        // Each step coarser halves the pixels.
        const float halvings = std::log2(static_cast<float>(pixels.x * pixels.y) / kAreaPaintedAFrame);
        // 1024 by 1024 pixels are 8 times the share, so the first picture is 3 steps coarser. 2048
        // by 2048 would need 5 steps and is held to 3.
        shown = &PaintInto(step - std::min(ToInt(std::ceil(halvings)), kMostStepsCoarserAtFirst), finest);
    }
    Easel& easel = EaselFor(source, step, pixels);
    PaintBand(*source, easel);
    if (easel.rowsDone < easel.picture.height) {
        return shown->Use();
    }
    // The slot gets the picture only when its last row is done, so a half painted one is never
    // drawn. PaintBand has already counted its pixels.
    AtlasSlot& slot = source->pictures[step];
    slot.Fill(std::move(easel.picture));
    // Ends the life of `easel`, which must not be used after this.
    easels.erase({source, step});
    return slot.Use();
}

AtlasSlot& Sprite::PaintInto(int step, float finest) const {
    AtlasSlot& slot = source->pictures[step];
    Bitmap picture = Paint(std::min(Atlas::ScaleOf(step), finest));
    // Does not wait for the share but uses it up, which leaves less for bands in this frame.
    Spend(picture.width * picture.height);
    slot.Fill(std::move(picture));
    return slot;
}

const AtlasSlot* Sprite::NearestPainted(int step) const {
    const AtlasSlot* nearest = nullptr;
    int distance = 0;
    for (const auto& [painted, slot] : source->pictures) {
        // Of two as near, the finer, which comes later.
        if (slot.IsFilled() && (!nearest || std::abs(painted - step) <= distance)) {
            nearest = &slot;
            distance = std::abs(painted - step);
        }
    }
    return nearest;
}

glm::ivec2 Sprite::PixelsAt(float pixelsPerUnit) const {
    // Each side is rounded by itself and is at least 1, so a very thin or very small picture still
    // has pixels to paint.
    return glm::ivec2(glm::max(glm::round(source->size * pixelsPerUnit), Vec2(1)));
}

// Neither the frame's share nor the limit on the longest side applies to a direct call.
Bitmap Sprite::Paint(float pixelsPerUnit) const {
    return source ? source->paint(PixelsAt(pixelsPerUnit)) : Bitmap();
}
