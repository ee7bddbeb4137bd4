#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Writes a line into a text, at once or like a typewriter, whenever its object is shown.
class DoDialogAni : public Component {
public:
    enum class DialogEnum { Dialog_All, Dialog_Word };

    Ref<Text> dialogTX;
    DialogEnum dialogEnum = DialogEnum::Dialog_Word;
    bool ignoreTime = false;     // types on while the game is paused
    float intervalTime = 0.05f;  // seconds between steps
    int dialogIndex = 1;         // characters a step
    std::string dialogStr;

    bool showDialogAni = false;  // it is typing

    /// Starts afresh with another line.
    void SetDialogStr(std::string str);

    /// Shows the whole line at once.
    void SetDialogOver();

    /// Some of the line is still to come, also in the frame before the typing starts.
    bool IsTyping() const;

private:
    void OnEnable() override;
    void Update() override;

    Routine Type();

    bool dialogani = false;  // the line has been started
    std::string typedStr;    // the line as it is typed, broken where it wraps
};
