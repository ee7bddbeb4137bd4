#pragma once

#include "engine/scene/Component.h"

/// Rain, snow and falling leaves.
class WeatherMgr : public Component {
public:
    static inline Ref<WeatherMgr> Instance;

    /// Clears the sky for a new scene.
    void Init();

private:
    void OnCreate() override;
};
