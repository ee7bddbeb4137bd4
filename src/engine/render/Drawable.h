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

    /// Comes before any drawable's `Submit` to that list, for those that change how others are drawn.
    virtual void Prepare(DrawList& /*list*/) {}

    /// Orders see-through things of one sorting order; lower is drawn first.
    virtual int RenderQueue() const;

    /// The layer by which cameras choose it: its object's or, while that is layer 0, an ancestor's. So a model put into
    /// a panel is drawn with the panel.
    int DrawLayer() const;

    /// Every drawable there is, shown or not, oldest first. Entries may be null.
    static const std::vector<Drawable*>& All();

private:
    size_t slot = 0;
};
