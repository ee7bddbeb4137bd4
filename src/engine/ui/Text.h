#pragma once

#include <optional>
#include <string>

#include "engine/render/sprites/Font.h"
#include "engine/ui/Graphic.h"

/// Words in the object's rectangle. Letters shrink until they fit; without a size they are aligned about its position.
///
/// `color` is the colour of the letters, and starts as the style's. Unlike an image, a text takes no hits unless asked.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;
    std::optional<float> fontSize;      // in place of the style's
    std::optional<Color> outlineColor;  // in place of the style's
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    float lineSpacing = 1;
    bool tags = true;  // whether <color> and <icon> are read
    bool showsCaret = false;

    Text() { raycastTarget = false; }

    void SetText(std::string newText) { text = std::move(newText); }

    /// The lines as they are drawn.
    const TextLayout& Layout() const;

    void Draw(Brush& brush) const override;

protected:
    void OnLoaded(const Json& source) override;

private:
    struct Cache {
        std::string text;
        float fontSize = 0;
        TextBox box;
        TextLayout layout;
    };

    void DrawCaret(Brush& brush, Vec2 middle) const;

    mutable Cache cache;
};
