#pragma once

#include "engine/scene/Component.h"

class Player;

/// The root of a role with two forms. It hands the role from one to the other.
class Player_CarAndRobot : public Component {
public:
    static inline Ref<Player_CarAndRobot> self;

    Ref<Player> playerCar;
    Ref<Player> playerRobort;

    void SetTransformRobot();
    void SetTransformCar();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
};
