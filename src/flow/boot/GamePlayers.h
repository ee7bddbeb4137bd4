#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

/// The templates from which every level makes the player's tank and plane.
class GamePlayers : public Component {
public:
    static inline Ref<GamePlayers> self;

    List<TemplateRef> players;   // by tank index
    List<TemplateRef> followCs;  // by plane index
    Ref<Object> tryGameObj;      // the trial role that this level has prepared

private:
    void OnCreate() override;
};
