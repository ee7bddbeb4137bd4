#pragma once

#include "engine/scene/Component.h"
#include "world/weather/WeatherMgr.h"

class DynamicObject;

/// A chapter's weather: once the tank is there, one candidate is drawn by its chance, or none.
class SingleWeather : public Component {
public:
    List<weatherRateData> data;  // tried in order
    int num = 0;                 // tiles of the weather laid out
    Vec3 creatPos;               // where they start, from the scene's start
    Ref<Object> dynamicObjectParent;
    List<Ref<DynamicObject>> dynamicObjects;  // the props below that parent, which play the weather
    bool isCreated = false;

    void creatWeather();
    void SetDynamicObjects(weatherType type);

    /// The candidate that a list of draws chooses, one draw for each candidate tried; Null when all miss.
    template <class Draw>
    static weatherType Choose(const List<weatherRateData>& candidates, Draw&& draw);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Swaps one weather zone for another when the tank drives through it.
class ShowWeather : public Component {
public:
    Ref<Object> hideWeather;
    Ref<Object> showWeather;
    bool isTrigger = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

template <class Draw>
weatherType SingleWeather::Choose(const List<weatherRateData>& candidates, Draw&& draw) {
    for (int i = 0; i < candidates.Count(); ++i) {
        const float r = draw();
        const float rate = candidates[i].rate;
        // Each later window starts where the one before it ends, so that a fresh draw may still land in it.
        const bool isChosen = i == 0 ? r < rate : candidates[i - 1].rate < r && r < candidates[i - 1].rate + rate;
        if (isChosen) {
            return candidates[i].type;
        }
    }
    return weatherType::Null;
}
