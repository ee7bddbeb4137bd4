#include "engine/render/sprites/Sprite.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Strings.h"
#include "engine/render/Portrait.h"
#include "engine/render/sprites/Lettering.h"
#include "engine/render/sprites/SpriteSource.h"
#include "engine/render/sprites/Svg.h"

namespace {

constexpr float kLongestSide = 2048;  // pixels
constexpr float kPortraitSize = 96;

/// Filtering can halve a picture before it starts to shimmer.
constexpr int kSpareSteps = 2;

const ContentCheck drawingCheck("sprites", ".svg", [](const std::string& name) { Sprite::Load(name); });
const ContentCheck descriptionCheck("sprites", ".json", [](const std::string& name) { Sprite::Load(name); });

/// The source under that key, made by `make` if it is the first of its kind.
const SpriteSource* Intern(std::string_view key, const std::function<SpriteSource()>& make) {
    static std::map<std::string, SpriteSource, std::less<>> sources;
    const auto known = sources.find(key);
    return &(known != sources.end() ? known : sources.emplace(key, make()).first)->second;
}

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
    return {name, drawing.Size(), drawing.Border(), [drawing](glm::ivec2 pixels) { return drawing.Rasterize(pixels); }};
}

/// The room that a text takes without its stroke. All digits get the same, so that they line up in a counter.
Vec2 RoomFor(const std::string& text, float fontSize) {
    const bool isDigit = text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]));
    const Vec2 room = Font::Measure(isDigit ? "0" : text, fontSize);
    return {room.x, room.y - (Font::kLineHeight - 1) * fontSize};
}

SpriteSource FromLetters(const Json& json, const std::string& name, const std::string& text) {
    constexpr float kOverhang = 0.05f;
    const TextStyle style = json.Has("style") ? TextStyle::FromJson(json["style"]) : TextStyle();
    const float drop = style.stroke > 0 ? style.drop * style.size : 0;
    Vec2 size = RoomFor(text, style.size) + Vec2(2 * (style.stroke + kOverhang) * style.size) + Vec2(0, drop);
    if (json.Has("icon")) {
        size = Vec2(std::max(size.x, size.y));
    }
    size = glm::ceil(size);
    const auto paint = [=](glm::ivec2 pixels) {
        const TextLayout layout = Font::Layout(text, style.size, {.size = size + Vec2(0, drop)});
        return Lettering::Paint(layout, style, size, pixels);
    };
    return {name, size, {}, paint};
}

SpriteSource FromPortrait(const Json& json) {
    const Portrait portrait = Portrait::FromJson(json, {"name", "size"});
    const auto paint = [portrait](glm::ivec2 pixels) { return portrait.Draw(pixels.x, pixels.y); };
    return {portrait.model, json.Vec2Or("size", Vec2(kPortraitSize)), {}, paint};
}

SpriteSource FromDescription(const Json& json) {
    if (const Json* drawing = json.Find("svg")) {
        Json arguments = json;
        arguments.Remove("svg");
        arguments.Remove("name");
        return FromDrawing(drawing->AsString(), arguments);
    }
    if (const Json* words = json.Find("text")) {
        json.AllowOnly({"name", "text", "style"});
        const std::string text = words->IsNumber() ? words->Dump() : words->AsString();
        return FromLetters(json, text, text);
    }
    if (const Json* icon = json.Find("icon")) {
        json.AllowOnly({"name", "icon", "style"});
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

SpriteSource Named(SpriteSource source, std::string_view name) {
    source.name = name;
    return source;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    return Sprite(Intern(name, [name] {
        const bool isDescribed = Content::HasDocument(DescriptionName(name));
        return isDescribed ? Named(FromDescription(Content::Document(DescriptionName(name))), name)
                           : FromDrawing(std::string(name), {});
    }));
}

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
        return Sprite(Intern(json.Dump(), [&] {
            const SpriteSource source = FromDescription(json);
            return Named(source, json.StringOr("name", source.name));
        }));
    } catch (const ContentError& error) {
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
    region.isPlain = isWhite;
    return region;
}

AtlasRegion Sprite::Painted(int step, float finest) const {
    const auto paintInto = [&](int at, AtlasSlot& slot) { slot.Fill(Paint(std::min(Atlas::ScaleOf(at), finest))); };
    const auto last = source->pictures.upper_bound(step + kSpareSteps);
    for (auto picture = source->pictures.lower_bound(step); picture != last; ++picture) {
        if (picture->second.IsDueToMove()) {
            // The same picture again, into a page that stays.
            paintInto(picture->first, picture->second);
        }
        if (picture->second.IsFilled()) {
            return picture->second.Use();
        }
    }
    AtlasSlot& slot = source->pictures[step];
    paintInto(step, slot);
    return slot.Use();
}

Bitmap Sprite::Paint(float pixelsPerUnit) const {
    return source ? source->paint(glm::ivec2(glm::max(glm::round(source->size * pixelsPerUnit), Vec2(1)))) : Bitmap();
}
