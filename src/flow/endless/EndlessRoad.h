#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

class Text3D;

/// Where the piece of road after this one begins: on every road piece.
class SingleRoad : public Component {
public:
    Ref<Object> lastRoad;
    Ref<class RoadCreatTrigger> trigger;

private:
    void OnCreate() override;
};

/// A piece's trigger: the tank that reaches it lays the next piece of road, once.
class RoadCreatTrigger : public Component {
public:
    bool isTrigger = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A distance sign beside the road. It goes back to the pool some time after the tank has left it behind.
class RoadSigns : public Component {
public:
    static constexpr float kHideDelay = 3;

    List<Ref<Object>> icon;
    Ref<Text3D> num;
    float destroyTime = 0;
    bool isHide = false;

    /// Writes the distance, and shows one of the icons.
    void SetData(int distance);

private:
    void OnEnable() override;
    void Update() override;
};
