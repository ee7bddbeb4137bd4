#pragma once

#include "engine/scene/Component.h"

/// The map of the chapters, with a button for each.
class ChaptersMap : public Component {
public:
    void InitChapters();
};
