#pragma once

#include "player/Biont.h"

/// The boss that fights on the ground first, and then in the sky.
class BossFly : public Biont {
public:
    void SetBossFlyInSky(bool /*isInSky*/) { NotYetWritten("BossFly::SetBossFlyInSky"); }
};
