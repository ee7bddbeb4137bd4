/*
 * Finds installed fonts through fontconfig, then measures and paints their characters with
 * FreeType. A character's font and glyph index are looked up once and cached, so Advance and
 * Rasterize agree on them. Faces open on first use and stay open. Faces and cache are shared
 * without a lock, and Rasterize changes the size and transform of a shared face, so calls must not
 * overlap between threads.
 */
#include "engine/render/sprites/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace {

constexpr char32_t kFirstIcon = 0xF000;
constexpr char32_t kLastIcon = 0xF2FF;
constexpr char32_t kLastLatin = 0x24F;
// FreeType's 26.6 fixed point: 1.5 pixels are 96 units.
constexpr float kUnitsPerPixel = 64;
// Keeps the pen moving when the family has no open face.
constexpr float kMissingAdvance = 0.5f;

/// In pixels. A thinner one is slow to draw for nothing, and only clogs small Chinese characters.
constexpr float kThinnestStroke = 0.4f;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

/// Reads a font file piece by piece. Mapped, the large Chinese font would leave every page that a lookup touched in
/// memory: some 8 MiB, where the glyphs drawn need a few kilobytes and each is painted only once.
namespace font_file {

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) {
        return offset <= stream->size ? 0 : 1;  // a seek, which fails when not zero
    }
    // pread takes the offset itself, so no file position has to be kept between reads. A failure
    // is reported as 0 bytes read.
    const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return read < 0 ? 0 : static_cast<unsigned long>(read);
}

// Frees what Open made: the descriptor and the stream record. FreeType calls it, so Open must not
// release either after handing the stream over.
void Close(FT_Stream stream) {
    close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

/// The stream closes with the face, or at once when the face cannot be opened.
FT_Face Open(const char* path, int index) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return nullptr;
    }
    auto* stream = new FT_StreamRec{};
    // A failed lseek gives -1, which would turn into a huge unsigned size without the lower bound
    // of 0.
    stream->size = static_cast<unsigned long>(std::max<off_t>(lseek(file, 0, SEEK_END), 0));
    stream->descriptor.value = file;
    stream->read = Read;
    stream->close = Close;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    FT_Face face = nullptr;
    return FT_Open_Face(Library(), &args, index, &face) == 0 ? face : nullptr;
}

}  // namespace font_file

/// The installed font that is nearest to the pattern.
FT_Face OpenFace(const char* description) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    // FcFontMatch expects both substitutions to have been applied to the pattern.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);

    FT_Face face = nullptr;
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        // Picks the face within a collection file, and stays 0 if the pattern names none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path belongs to `match`, so the face is opened before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            face = font_file::Open(reinterpret_cast<const char*>(file), index);
        }
        FcPatternDestroy(match);
    }
    if (!face) {
        Log::Error("No font is installed for {}", description);
    }
    return face;
}

/// One font, and the stroke that rounds and thickens its glyphs, as a share of the font size.
struct Family {
    FT_Face face;
    float fattening;
};

const Family& Latin() {
    static const Family family{OpenFace("Quicksand:bold"), 0.036f};
    return family;
}

const Family& Chinese() {
    static const Family family{OpenFace("Noto Sans CJK SC:bold:lang=zh-cn"), 0.008f};
    return family;
}

const Family& Icons() {
    static const Family family{OpenFace("FontAwesome"), 0.008f};
    return family;
}

struct Glyph {
    const Family* family = nullptr;
    FT_UInt index = 0;
    float advance = kMissingAdvance;
};

// Icons go by range alone, and Latin needs a real glyph. Everything else falls to the Chinese font
// unchecked, where a character it lacks gets index 0, the font's missing glyph.
const Family& FamilyOf(char32_t character) {
    if (character >= kFirstIcon && character <= kLastIcon) {
        return Icons();
    }
    if (character <= kLastLatin && FT_Get_Char_Index(Latin().face, character) != 0) {
        return Latin();
    }
    return Chinese();
}

const Glyph& FindGlyph(char32_t character) {
    // References to the entries of an unordered_map survive its growth, so callers may hold on to
    // the returned glyph.
    static std::unordered_map<char32_t, Glyph> known;
    auto [entry, isNew] = known.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) {
        return glyph;
    }
    glyph.family = &FamilyOf(character);
    if (FT_Face face = glyph.family->face) {
        glyph.index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        // Font units become a share of the font size: 600 of 1000 units with a fattening of 0.036
        // give 0.636. Rasterize shifts the outline by half the fattening, which splits the extra
        // width between both sides.
        glyph.advance = static_cast<float>(advance) / face->units_per_EM + glyph.family->fattening;
    }
    return glyph;
}

/// Fills the outline, or with a radius the band that a round pen draws along it.
GlyphMask Fill(FT_GlyphSlot slot, float radius) {
    // Works on a copy of the slot, so that Rasterize can fill the same loaded glyph twice.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) {
        return {};
    }
    if (radius > 0) {
        FT_Stroker pen = nullptr;
        FT_Stroker_New(Library(), &pen);
        FT_Stroker_Set(pen, std::lround(radius * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // `true` here and in FT_Glyph_To_Bitmap frees the shape that is replaced, which leaves one
        // glyph to release at the end.
        FT_Glyph_Stroke(&shape, pen, true);
        FT_Stroker_Done(pen);
    }
    GlyphMask mask;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* filled = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& pixels = filled->bitmap;
        mask = {filled->left, filled->top, static_cast<int>(pixels.width), static_cast<int>(pixels.rows), {}};
        for (int row = 0; row < mask.height; row++) {
            // FreeType's rows may be padded, so they are copied one by one by their pitch; the
            // mask keeps them without gaps.
            const uint8_t* start = pixels.buffer + row * pixels.pitch;
            mask.coverage.insert(mask.coverage.end(), start, start + mask.width);
        }
    }
    FT_Done_Glyph(shape);
    return mask;
}

// Both masks are aligned by their pen. Sums stop at 255, so 200 and 100 give 255 rather than
// wrapping to 44. Pixels outside the larger mask are ignored.
void AddInto(GlyphMask& larger, const GlyphMask& smaller) {
    for (int row = 0; row < larger.height; row++) {
        for (int column = 0; column < larger.width; column++) {
            uint8_t& pixel = larger.coverage[row * larger.width + column];
            pixel = std::min(255, pixel + smaller.At(larger.left + column, larger.top - row));
        }
    }
}

}  // namespace

uint8_t GlyphMask::At(int x, int y) const {
    const int column = x - left;
    // y counts up and rows count down: with a top of 10, y = 10 is row 0 and y = 9 is row 1.
    const int row = top - y;
    return column >= 0 && column < width && row >= 0 && row < height ? coverage[row * width + column] : 0;
}

float Typeface::Advance(char32_t character) {
    return FindGlyph(character).advance;
}

GlyphMask Typeface::Rasterize(char32_t character, float pixelSize, float stroke) {
    const Glyph& glyph = FindGlyph(character);
    FT_Face face = glyph.family->face;
    // Control characters such as the line feed get an empty mask. With resolutions of 0 FreeType
    // assumes 72 dpi, where a point is one pixel.
    if (character < ' ' || !face || FT_Set_Char_Size(face, 0, std::lround(pixelSize * kUnitsPerPixel), 0, 0) != 0) {
        return {};
    }
    const float fattening = glyph.family->fattening * pixelSize;
    FT_Vector centring{std::lround(fattening / 2 * kUnitsPerPixel), 0};
    // FreeType applies the transform while loading, so it has to be set before FT_Load_Glyph.
    FT_Set_Transform(face, nullptr, &centring);
    // Unhinted outlines keep to the unscaled advances used for layout, and an embedded bitmap
    // would have no outline to stroke.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    GlyphMask body = Fill(face->glyph, 0);
    // At 40 pixels without an extra stroke, Latin gets 0.036 * 40 = 1.44 and is thickened, while
    // Chinese gets 0.32 and stays as filled.
    if (fattening + stroke < kThinnestStroke) {
        return body;
    }
    GlyphMask mask = Fill(face->glyph, fattening + stroke);
    AddInto(mask, body);
    return mask;
}

std::optional<char32_t> Typeface::FindIcon(std::string_view name) {
    FT_Face face = Icons().face;
    uint32_t code = 0;
    const char* end = name.data() + name.size();
    // A code counts only if all of the text is hexadecimal and in the icon range. "fade" parses as
    // 0xFADE, falls outside, and is tried as a name.
    if (std::from_chars(name.data(), end, code, 16).ptr == end && code >= kFirstIcon && code <= kLastIcon) {
        return FT_Get_Char_Index(face, code) != 0 ? std::optional<char32_t>(code) : std::nullopt;
    }
    std::string glyphName(name);
    // Lets "arrow-left" find a glyph called "arrow_left".
    std::ranges::replace(glyphName, '-', '_');
    const FT_UInt index = FT_Get_Name_Index(face, glyphName.c_str());
    // The name yields a glyph index, but callers need a character, so the range is searched for
    // the lowest code with that glyph. Index 0 means an unknown name and skips the search.
    for (char32_t icon = kFirstIcon; index != 0 && icon <= kLastIcon; icon++) {
        if (FT_Get_Char_Index(face, icon) == index) {
            return icon;
        }
    }
    return std::nullopt;
}
