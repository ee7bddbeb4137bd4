#pragma once

#include "engine/scene/Component.h"

/// The card album.
class CardPanel2 : public Component {
public:
    static inline int CurShowCardID = 0;
};
