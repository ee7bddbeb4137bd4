#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/pay/PayResult.h"

/// The editor's stand-in for the store: a bare question with two buttons.
class LTestPayConfirm : public Component {
public:
    /// A dialog that is already open is reused, and its first caller gets no answer.
    static void Show(std::string text, ChoiceCallback onCallback);
    void ShowPage(std::string text, ChoiceCallback onCallback);

private:
    friend Registration<LTestPayConfirm>;

    void OnCreate() override { instance = this; }
    void OnGui() override;
    void Choose(bool isConfirmed);

    static inline Ref<LTestPayConfirm> instance;

    std::string title;
    ChoiceCallback OnChooseResult;
    bool inited = false;
};
