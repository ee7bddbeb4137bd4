#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A platform that travels once to its target, for as long as that takes at its speed.
class ElevatorMove : public Component {
public:
    Ref<Object> target;  // where it goes
    float speed = 5;     // units a second
    Vec3 dir;
    float moveTm = 5;  // seconds of travel, worked out from the distance
    bool isStartMove = false;
    float endMoveTm = 0;

    /// `afterMove` runs once, when it stops.
    void Active(std::function<void()> afterMove);
    float GetSpeedZ() const;

private:
    friend Registration<ElevatorMove>;

    void OnCreate() override;
    void Update() override;

    std::function<void()> afterMoveAction;
};

/// The trigger that starts a ride on its platform, with the tank and the partner on board.
class ElevatorStart : public Component {
public:
    List<Ref<Object>> doors;   // shown during the ride; the second opens on arrival
    List<Ref<Object>> others;  // shown when the ride starts
    bool isEnter = false;
    Ref<ElevatorMove> move;

    void SetMove();
    void ShowDoors(bool isShow);
    void SetOthers(bool isShow);

private:
    friend Registration<ElevatorStart>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Arrive();
};
