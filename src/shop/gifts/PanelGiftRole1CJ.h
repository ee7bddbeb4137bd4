#pragma once

#include "engine/scene/Component.h"

/// The pack of five tanks.
class PanelGiftRole1CJ : public Component {
public:
    static inline bool beBuyGiftCJ = false;
};
