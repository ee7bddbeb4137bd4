#pragma once

#include "engine/scene/Component.h"

/// Plays a movie in a panel.
class VideoPlayManager : public Component {
public:
    static inline bool isVideoing = false;
};
