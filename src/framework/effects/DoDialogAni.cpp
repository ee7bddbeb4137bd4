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

}  // namespace

void DoDialogAni::SetDialogStr(std::string str) {
    Owner().Hide();
    dialogStr = std::move(str);
    Owner().Show();
}

void DoDialogAni::SetDialogOver() {
    dialogTX->text = dialogStr;
    showDialogAni = false;
}

bool DoDialogAni::IsTyping() const {
    return dialogTX->text != dialogStr;
}

void DoDialogAni::OnEnable() {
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
            dialogTX->text = FirstUnits(dialogStr, showWordIndex);
            showDialogAni = dialogTX->text != dialogStr;
        }
    }
}
