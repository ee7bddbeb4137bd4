/*
 * Turns typed characters into edits of one string while the field is selected, and mirrors that
 * string to a label and a placeholder. Selection switches editing on and off; in between, typed
 * characters pass one by one through Type to SetText, which stores, shows and announces a change.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Text.h"

REGISTER(InputField, Control, FIELDS(text, label, placeholder, characterLimit, onValueChanged, onEndEdit, onSubmit),
         STATE(isEditing), CALLS(SetText));

void InputField::SetText(std::string newText) {
    // The limit counts code points, not bytes, so the cut cannot split a multi-byte character.
    newText = EncodeUtf8(DecodeUtf8(newText).substr(0, characterLimit));
    if (newText != text) {
        text = std::move(newText);
        ShowText();
        onValueChanged.Invoke(text);
    }
}

void InputField::OnSelect() {
    SetEditing(true);
}

void InputField::OnDeselect() {
    SetEditing(false);
    onEndEdit.Invoke(text);
}

void InputField::OnUpdateSelected() {
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        // Checked per character: a return ends editing, and what was typed after it in the same
        // frame is dropped.
        if (isEditing) {
            Type(character);
        }
    }
}

void InputField::OnEnable() {
    ShowText();
}

void InputField::OnDisable() {
    if (isEditing) {
        // Does not rely on OnDeselect, as Pointers sends nothing to a component that is not
        // running.
        SetEditing(false);
        Pointers::Select(nullptr);
    }
}

void InputField::Type(char32_t character) {
    std::u32string characters = DecodeUtf8(text);
    if (character == U'\n') {
        Pointers::Select(nullptr);
        onSubmit.Invoke(text);
    } else if (character == U'\b' && !characters.empty()) {
        characters.pop_back();
        SetText(EncodeUtf8(characters));
    } else if (character >= U' ') {
        SetText(EncodeUtf8(characters + character));
    }
}

void InputField::SetEditing(bool newIsEditing) {
    isEditing = newIsEditing;
    Input::SetTextEntry(isEditing);
    ShowText();
}

void InputField::ShowText() {
    if (label) {
        label->text = text;
        label->tags = false;
        label->showsCaret = isEditing;
    }
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}
