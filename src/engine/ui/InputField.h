#pragma once

#include <string>

#include "engine/ui/Control.h"

class Text;

/// One line of text that the player types while the field is selected.
class InputField : public Control, public SelectionHandler {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  // shown while there is no text, also beside the caret
    int characterLimit = 32;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;  // on a return, or a press elsewhere
    UiEvent<std::string> onSubmit;   // on a return alone, after onEndEdit

    const std::string& GetText() const { return text; }

    /// Cuts the text to the limit. A change calls onValueChanged, as typing does.
    void SetText(std::string newText);

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct Registration<InputField>;

    void Type(char32_t character);
    void SetEditing(bool newIsEditing);
    void ShowText();

    std::string text;
    bool isEditing = false;
};
