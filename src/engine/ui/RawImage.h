#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

/// A whole texture, such as a movie's picture, stretched over the object's rectangle.
class RawImage : public Graphic {
public:
    Texture texture;  // none draws nothing

    /// Gives the rectangle the texture's own size.
    void SetNativeSize();

    void Draw(Brush& brush) const override;
};
