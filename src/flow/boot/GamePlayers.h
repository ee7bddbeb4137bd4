#pragma once

#include "engine/scene/Component.h"

/// The templates from which every level makes the player's tank and plane.
class GamePlayers : public Component {
public:
    static inline Ref<GamePlayers> self;

    List<Ref<Object>> players;   // by tank index
    List<Ref<Object>> followCs;  // by plane index
    Ref<Object> tryGameObj;      // the trial role that this level has prepared

private:
    void OnCreate() override;
};
