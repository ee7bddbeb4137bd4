#include "framework/effects/DoDialogAni.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "state/Data.h"

ENUM(DoDialogAni::DialogEnum, Dialog_All, Dialog_Word);
REGISTER(DoDialogAni, Component, FIELDS(dialogTX, dialogEnum, ignoreTime, intervalTime, dialogIndex, dialogStr),
         STATE(showDialogAni), CALLS(SetDialogStr, SetDialogOver));

namespace {

/// The whole characters among the first `count` 16-bit units of a text.
std::string FirstUnits(std::string_view text, int count) {
    constexpr char32_t kLastOfOneUnit = 0xFFFF;
    std::u32string start;
    for (const char32_t character : DecodeUtf8(text)) {
        count -= character > kLastOfOneUnit ? 2 : 1;
        if (count < 0) {
            break;
        }
        start += character;
    }
    return EncodeUtf8(start);
}

/// The line with a line feed wherever it wraps in the text's box, so that typing it out never moves a letter that is
/// already shown to another line. A line whose letters are not one for one those laid out, as with tags, stays as it
/// is.
std::string WithItsBreaks(Text& text, const std::string& line) {
    text.text = line;
    const TextLayout& layout = text.Layout();
    const std::u32string characters = DecodeUtf8(line);
    if (layout.glyphs.size() != characters.size()) {
        return line;
    }
    std::u32string broken;
    for (size_t i = 0; i < characters.size(); i++) {
        const bool wraps = i > 0 && characters[i - 1] != '\n' && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y;
        while (wraps && broken.ends_with(U' ')) {
            broken.pop_back();
        }
        broken += wraps ? std::u32string{U'\n', characters[i]} : std::u32string{characters[i]};
    }
    return EncodeUtf8(broken);
}

}  // namespace

void DoDialogAni::SetDialogStr(std::string str) {
    Owner().Hide();
    dialogStr = std::move(str);
    Owner().Show();
}

void DoDialogAni::SetDialogOver() {
    dialogTX->text = typedStr;
    showDialogAni = false;
}

bool DoDialogAni::IsTyping() const {
    return dialogTX->text != typedStr;
}

void DoDialogAni::OnEnable() {
    typedStr = WithItsBreaks(*dialogTX, dialogStr);
    dialogTX->text.clear();
    dialogani = false;
}

void DoDialogAni::Update() {
    if (std::exchange(dialogani, true)) {
        return;
    }
    if (dialogEnum == DialogEnum::Dialog_All) {
        SetDialogOver();
    } else {
        Run(Type());
    }
}

Routine DoDialogAni::Type() {
    showDialogAni = true;
    for (int showWordIndex = dialogIndex; showDialogAni; showWordIndex += dialogIndex) {
        if (ignoreTime) {
            co_await Data::self->GameDelayTime(intervalTime);
        } else {
            co_await Seconds(intervalTime);
        }
        if (showDialogAni) {
            dialogTX->text = FirstUnits(typedStr, showWordIndex);
            showDialogAni = dialogTX->text != typedStr;
        }
    }
}
