#pragma once

#include <string>

#include "framework/ui/Panel.h"

class Text;

/// A page of text inside the options panel, which stands in for the options while it is open.
class OptionPage : public StackedPanel {
public:
    Ref<Object> optionTF;  // the options, shown again when the page closes

    void openPanel();
    void exitPanel() override;

protected:
    /// The text of the publisher's configuration for this channel.
    virtual std::string PageText() const = 0;
    virtual Ref<Text> TextField() const = 0;

private:
    bool TakesDepth() const override { return false; }
    void OnOpened() override;
};

/// How to play.
class PanelGameHelp : public OptionPage {
public:
    Ref<Text> helpTF;

private:
    std::string PageText() const override;
    Ref<Text> TextField() const override { return helpTF; }
};

/// Who made the game.
class PanelGameAbout : public OptionPage {
public:
    Ref<Text> aboutText;

private:
    std::string PageText() const override;
    Ref<Text> TextField() const override { return aboutText; }
};
