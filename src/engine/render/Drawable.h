#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DrawList;

/// A component that cameras draw: the base of renderers and of canvases, which sort together by `sortingOrder`.
class Drawable : public Component {
public:
    int sortingOrder = 0;

    Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    ~Drawable() override;

    /// Adds what it looks like. Called only while a picture is drawn and it is shown and enabled, once for each camera
    /// whose mask has its layer. It must leave the game's state alone, and should skip what `list.GetView()` can't see.
    virtual void Submit(DrawList& list) = 0;

    /// Every drawable there is, shown or not, oldest first. Entries may be null.
    static const std::vector<Drawable*>& All();

private:
    size_t slot = 0;
};
