#pragma once

#include "engine/scene/Component.h"
#include "world/weather/WeatherMgr.h"

class Animator;

/// A prop that plays the weather: its animator's "StateI" follows the weather kind.
class DynamicObject : public Component {
public:
    weatherType curType = weatherType::Null;
    Ref<Animator> animator;  // the first one on it or below it

    void SetState(weatherType type);

private:
    void OnCreate() override;
};
