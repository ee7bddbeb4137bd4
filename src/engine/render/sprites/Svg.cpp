/*
 * Checks a drawing, fills in its parameters and copies it into plain SVG, which is kept as text
 * and rasterized at whatever size is wanted. The constructor sets the parameters first, since
 * expanding any attribute reads them, then works out size and border, and translates the elements
 * last. Anything that would have no effect is an error with a line number, so mistakes show on
 * loading. Rasterizing wraps the kept text in a new <svg> scaled to the wanted pixels and gives it
 * to SDL_image.
 */
#include "engine/render/sprites/Svg.h"

#include <SDL_image.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/Expression.h"
#include "engine/core/Strings.h"

namespace {

using Node = pugi::xml_node;

// Limits the depth of copied elements and, squared, the replacements in one value: 1024.
constexpr int kDeepestNesting = 32;

// Lists of words, with a space at each end.
constexpr std::string_view kPaintAttributes =
    " id transform opacity fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap"
    " stroke-linejoin stroke-miterlimit stroke-dasharray stroke-dashoffset ";
constexpr std::string_view kGradientCoordinates = " x1 y1 x2 y2 cx cy r ";

// An element takes its own attributes and, if it is painted, those of kPaintAttributes too. So <g>
// with an empty list still takes a fill, while <defs> takes nothing.
struct ElementRule {
    std::string_view attributes;
    bool isPainted = true;
};

// An element that is not listed here is refused by Copy.
const std::map<std::string_view, ElementRule> kElements = {
    {"g", {""}},
    {"use", {" href x y "}},
    {"path", {" d "}},
    {"rect", {" x y width height rx ry "}},
    {"circle", {" cx cy r "}},
    {"ellipse", {" cx cy rx ry "}},
    {"line", {" x1 y1 x2 y2 "}},
    {"polyline", {" points "}},
    {"polygon", {" points "}},
    {"defs", {"", false}},
    {"linearGradient", {" id gradientUnits gradientTransform x1 y1 x2 y2 ", false}},
    {"radialGradient", {" id gradientUnits gradientTransform cx cy r ", false}},
    {"stop", {" offset stop-color stop-opacity ", false}},
};

bool HasWord(std::string_view words, std::string_view word) {
    // The spaces make it match whole words only: "x" is not found in " rx ry ".
    return Contains(words, fmt::format(" {} ", word));
}

bool IsGradient(Node node) {
    return std::string_view(node.name()).ends_with("Gradient");
}

bool IsColor(std::string_view text) {
    // Takes three or six hex digits. Colour names and forms with alpha are refused.
    return text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

/// Empty unless the text is nothing but numbers.
std::vector<float> ReadNumbers(std::string_view text) {
    std::istringstream stream(Replace(text, ",", " "));
    std::vector<float> numbers;
    for (std::string word; stream >> word;) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) {
            // One bad word empties the whole list, so the callers' checks of the count catch it.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

/// A parameter's value as SVG text; a list of colours becomes a gradient.
std::string ToText(const Json& value) {
    if (!value.IsArray()) {
        return value.IsString() ? value.AsString() : fmt::format("{}", value.AsFloat());
    }
    std::vector<std::string> pieces;
    for (const Json& item : value.Items()) {
        pieces.push_back(ToText(item));
    }
    // ["#f00", "#ff0"] becomes "#f00>#ff0", which Paint reads as a gradient; [4, 2] becomes "4 2",
    // as for a dash pattern.
    return Join(pieces, value.Count() > 0 && value[0].IsString() ? ">" : " ");
}

/// Checks a drawing and copies it into plain SVG.
class Translator {
public:
    Translator(const std::string& fileName, const std::string& text) : fileName(fileName), text(text) {
        // By default pugixml drops comments and text that is only whitespace, so Copy does not
        // meet them.
        const pugi::xml_parse_result result = source.load_string(text.c_str());
        if (!result) {
            FailAt(result.offset, result.description());
        }
        if (!Root()) {
            FailAt(0, "the outermost element must be <svg>");
        }
    }

    Node Root() const { return source.child("svg"); }

    [[noreturn]] void Fail(Node node, std::string_view problem) const { FailAt(node.offset_debug(), problem); }

    void SetParameters(const std::string& variant, const Json& arguments) {
        // Later values win: first the defaults in <params>, then the variant's, then the
        // arguments. Only <params> can bring in a new name.
        for (const pugi::xml_attribute parameter : Root().child("params").attributes()) {
            parameters[parameter.name()] = parameter.value();
        }
        const Node chosen = Root().find_child_by_attribute("variant", "name", variant.c_str());
        if (!variant.empty() && !chosen) {
            Fail(Root(), fmt::format("there is no variant \"{}\"", variant));
        }
        // Without a variant this is an empty node, which has no attributes to go through.
        for (const pugi::xml_attribute parameter : chosen.attributes()) {
            // This attribute names the variant itself and is not a parameter.
            if (std::string_view(parameter.name()) != "name") {
                Override(chosen, parameter.name(), parameter.value());
            }
        }
        if (arguments.IsObject()) {
            for (const auto& [name, value] : arguments.Members()) {
                Override(Root(), name, ToText(value));
            }
        }
    }

    /// The text with each $name replaced by that parameter or palette colour, or the result of "=arithmetic".
    std::string Expand(Node node, std::string value) const {
        // A formula must be the whole value. It uses parameters by their bare names, without a $.
        if (value.starts_with('=')) {
            return Calculate(node, value.substr(1));
        }
        int replacements = 0;
        // Starts from the front each time, so that a parameter's value may itself contain $names.
        for (size_t at = value.find('$'); at != value.npos; at = value.find('$')) {
            const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
            // The length includes the $. In "2 $gap,4" the $ is at 2 and the length is 4, so the
            // name is "gap" and the comma stays.
            const size_t length = std::find_if_not(value.begin() + at + 1, value.end(), isInName) - value.begin() - at;
            // Two parameters that stand for each other would otherwise be replaced for ever.
            if (++replacements > kDeepestNesting * kDeepestNesting) {
                Fail(node, "a parameter stands for itself");
            }
            value.replace(at, length, Lookup(node, value.substr(at + 1, length - 1)));
        }
        return value;
    }

    std::string Translate() {
        // Must be there before anything is copied, because gradients are put into it on the way.
        definitions = target.append_child("defs");
        Node group = target.append_child("g");
        // These are defaults for the whole drawing; an element's own attribute overrides them.
        group.append_attribute("stroke-linejoin") = "round";
        group.append_attribute("stroke-linecap") = "round";
        for (const Node child : Root().children()) {
            // Loose text has an empty name, so it goes on to Copy and is refused there.
            if (!HasWord(" params variant ", child.name())) {
                Copy(child, group, 0);
            }
        }
        std::ostringstream stream;
        // Written without an XML declaration, because the text is later set inside another <svg>.
        target.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
        return stream.str();
    }

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view problem) const {
        // pugixml gives -1 for a node whose place it does not know; the clamp turns that into the
        // first line.
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, text.size());
        throw ContentError(fmt::format("{}: line {}: {}", fileName, std::count(text.begin(), end, '\n') + 1, problem));
    }

    void Override(Node node, const std::string& name, std::string value) {
        // Refuses a misspelt name, which would otherwise change nothing and go unnoticed.
        if (!parameters.contains(name)) {
            Fail(node, fmt::format("there is no parameter \"{}\"", name));
        }
        parameters[name] = std::move(value);
    }

    std::string Calculate(Node node, std::string_view expression) const {
        Scope scope;
        for (const auto& [name, value] : parameters) {
            const std::optional<float> number = ParseFloat(value);
            // Values go in as they are stored: those that read as numbers can be reckoned with,
            // the rest are text, and a $name inside them is not replaced.
            scope.Define(name, number ? Json(*number) : Json(value));
        }
        try {
            // A result that is a list of colours becomes a gradient here too.
            return ToText(Evaluate(expression, scope, {}));
        } catch (const ContentError& error) {
            // Reported again with the line of the element that holds the formula.
            Fail(node, error.what());
        }
    }

    std::string Lookup(Node node, const std::string& name) const {
        // A parameter hides a palette colour of the same name.
        if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
            return parameter->second;
        }
        const Json palette = Content::Document("palette");
        if (!palette.Has(name)) {
            Fail(node, fmt::format("${} is neither a parameter nor in the palette", name));
        }
        return ToText(palette[name]);
    }

    Node FindById(Node user, std::string_view reference) const {
        const auto matches = [&](Node node) { return reference.substr(1) == node.attribute("id").value(); };
        // A bare "#" is refused, since its empty id would match the first element that has none.
        // The search covers the source, so a <use> may point at something further down.
        const Node found = reference.size() > 1 && reference.front() == '#' ? Root().find_node(matches) : Node();
        if (!found) {
            Fail(user, fmt::format("nothing has the id \"{}\"", reference));
        }
        return found;
    }

    void Copy(Node node, Node parent, int depth) {
        const std::string_view name = node.name();
        const auto rule = kElements.find(name);
        if (rule == kElements.end()) {
            Fail(node, name.empty() ? "loose text is not drawn" : fmt::format("<{}> is not drawn", name));
        }
        // Each child and each <use> adds to the depth, so elements nested this deep by hand are
        // stopped as well.
        if (depth > kDeepestNesting) {
            Fail(node, "a <use> leads back to itself");
        }
        // What is in <defs> is checked like the rest, but left out of the result.
        const Node home = IsGradient(node) ? definitions : name == "defs" ? unused : parent;
        // A <use> becomes a group that holds a copy of what it points at. A gradient goes to the
        // definitions wherever it was written and keeps its id, so references to it still work.
        Node copy = Node(home).append_child(name == "use" ? "g" : node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            if (!HasWord(rule->second.attributes, key) && !(rule->second.isPainted && HasWord(kPaintAttributes, key))) {
                Fail(node, fmt::format("\"{}\" has no effect on <{}>", key, name));
            }
            // The href, x and y of a <use> are left out, because CopyUsed turns them into a copy
            // and a shift.
            if (name != "use" || HasWord(kPaintAttributes, key)) {
                copy.append_attribute(attribute.name()) = Value(node, key, Expand(node, attribute.value())).c_str();
            }
        }
        if (name == "use") {
            CopyUsed(node, copy, depth);
        }
        for (const Node child : node.children()) {
            Copy(child, copy, depth + 1);
        }
    }

    void CopyUsed(Node use, Node parent, int depth) {
        const auto offset = [&](const char* axis) { return Expand(use, use.attribute(axis).as_string("0")); };
        Node moved = parent.append_child("g");
        // The shift has its own group inside the copied one, so the transform of the <use> applies
        // outside it, as SVG asks.
        moved.append_attribute("transform") = fmt::format("translate({} {})", offset("x"), offset("y")).c_str();
        Copy(FindById(use, Expand(use, use.attribute("href").value())), moved, depth + 1);
    }

    std::string Value(Node node, std::string_view key, const std::string& value) {
        if (key == "fill" || key == "stroke") {
            return Paint(node, value);
        }
        if (key == "stop-color") {
            RequireColor(node, value);
        }
        // Gradient coordinates are relative unless the element says otherwise. Then "50%" passes
        // and "0.5" is refused.
        const bool isRelative = std::string_view(node.attribute("gradientUnits").value()) != "userSpaceOnUse";
        if (IsGradient(node) && isRelative && HasWord(kGradientCoordinates, key) && !value.ends_with('%')) {
            Fail(node, fmt::format("\"{}\" must be a percentage, unless gradientUnits is userSpaceOnUse", key));
        }
        return value;
    }

    void RequireColor(Node node, std::string_view value) const {
        if (!IsColor(value)) {
            Fail(node, fmt::format("\"{}\" is no colour: write #rgb or #rrggbb, and the opacity apart", value));
        }
    }

    std::string Paint(Node node, const std::string& value) {
        if (value.starts_with("url(") && value.ends_with(')')) {
            // Cuts off "url(" and ")": for "url(#sky)" the four characters from index 4 are
            // "#sky".
            if (!IsGradient(FindById(node, value.substr(4, value.size() - 5)))) {
                Fail(node, value + " is not a gradient");
            }
        } else if (Contains(value, ">")) {
            return RisingGradient(node, Split(value, ">"));
        } else if (value != "none") {
            RequireColor(node, value);
        }
        return value;
    }

    /// Defines a gradient from the bottom of a shape to its top.
    std::string RisingGradient(Node user, const std::vector<std::string>& colors) {
        // Each use gets a gradient of its own with the next number, even when the colours are the
        // same.
        const std::string id = fmt::format("rising-{}", gradientCount++);
        std::string markup = fmt::format("<linearGradient id='{}' x1='0%' y1='100%' x2='0%' y2='0%'>", id);
        for (size_t i = 0; i < colors.size(); i++) {
            // Checked before it goes into the markup, so only a # and hex digits can end up
            // between the quotes.
            RequireColor(user, colors[i]);
            // Needs at least two colours, as it divides by their count less one. Three get the
            // offsets 0, 0.5 and 1.
            markup += fmt::format("<stop offset='{}' stop-color='{}'/>", i / (colors.size() - 1.0f), colors[i]);
        }
        markup += "</linearGradient>";
        definitions.append_buffer(markup.data(), markup.size());
        return fmt::format("url(#{})", id);
    }

    // Only references: the file name and the text must outlive the translator.
    const std::string& fileName;
    const std::string& text;
    std::map<std::string, std::string> parameters;
    pugi::xml_document source;
    pugi::xml_document target;
    // Takes the copies of what is in <defs>, which are made only for their checks.
    pugi::xml_document unused;
    Node definitions;
    int gradientCount = 0;
};

Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap picture(surface.w, surface.h);
    for (int y = 0; y < surface.h; y++) {
        // Rows are found by the pitch, as a surface may have padding after each row. The cast
        // needs four bytes to a pixel, in the order of Pixel.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; x++) {
            const Pixel plain = row[x];
            // Adding 127 rounds to the nearest: 150 at alpha 100 is 58.8 and becomes 59, not 58.
            const auto faded = [&](uint8_t channel) { return static_cast<uint8_t>((channel * plain.a + 127) / 255); };
            picture.At(x, y) = {faded(plain.r), faded(plain.g), faded(plain.b), plain.a};
        }
    }
    return picture;
}

}  // namespace

Svg::Svg(const std::string& fileName, const std::string& text, const std::string& variant, const Json& arguments) {
    Translator translator(fileName, text);
    translator.SetParameters(variant, arguments);
    const Node root = translator.Root();
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (!HasWord(" xmlns viewBox width height border ", attribute.name())) {
            translator.Fail(root, fmt::format("\"{}\" has no effect on <svg>", attribute.name()));
        }
    }
    const auto numbers = [&](const char* key) {
        // A missing attribute reads as empty text and gives an empty list.
        return ReadNumbers(translator.Expand(root, root.attribute(key).value()));
    };

    const std::vector<float> width = numbers("width");
    const std::vector<float> height = numbers("height");
    const bool hasSize = width.size() == 1 && height.size() == 1;
    std::vector<float> view = numbers("viewBox");
    // With only a width and a height, the drawing's corner is at 0, 0.
    if (hasSize && !root.attribute("viewBox")) {
        view = {0, 0, width[0], height[0]};
    }
    if (view.size() != 4 || view[2] <= 0 || view[3] <= 0 ||
        (hasSize && (width[0] != view[2] || height[0] != view[3]))) {
        translator.Fail(root, "give a viewBox, or a width and a height; if both, of the same size");
    }
    corner = {view[0], view[1]};
    size = {view[2], view[3]};

    if (root.attribute("border")) {
        const std::vector<float> edges = numbers("border");
        const size_t count = edges.size();
        if (count != 1 && count != 2 && count != 4) {
            translator.Fail(root, "a border is one number, two (across, down) or four (left, top, right, bottom)");
        }
        // The remainder repeats short lists: "8" gives 8 on all sides, and "4 8" gives left 4, top
        // 8, right 4, bottom 8. Three numbers would use the left one again for the bottom, so they
        // are refused above.
        border = {edges[0], edges[1 % count], edges[2 % count], edges[3 % count]};
        // Borders that meet exactly, with nothing left between them, are allowed.
        if (border.left + border.right > size.x || border.top + border.bottom > size.y) {
            translator.Fail(root, "the border is larger than the drawing");
        }
    }
    body = translator.Translate();
}

Bitmap Svg::Rasterize(glm::ivec2 pixels) const {
    return RasterizeRows(pixels, 0, pixels.y);
}

Bitmap Svg::RasterizeRows(glm::ivec2 pixels, int first, int rows) const {
    // Taken from the whole picture's size and not the band's, so that bands fit together. Each
    // axis has its own scale, so other proportions stretch the drawing.
    const Vec2 scale = Vec2(pixels) / size;
    // The transforms work from the inside out: the view's corner moves to 0, 0, the units become
    // pixels, and the picture moves up by `first` rows. With `first` at 64, row 64 becomes the top
    // row, and the height of `rows` cuts off what lies below the band.
    const std::string document = fmt::format(
        "<svg width='{}' height='{}'><g transform='translate(0 {})'><g transform='scale({} {}) translate({} {})'>{}</g>"
        "</g></svg>",
        pixels.x, rows, -first, scale.x, scale.y, -corner.x, -corner.y, body);
    // Reads straight from `document` without a copy, so that string has to live until the surface
    // is loaded.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("A drawing could not be painted: {}", SDL_GetError()));
    }
    return Premultiplied(*surface);
}
