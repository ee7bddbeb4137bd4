#pragma once

#include "engine/scene/Component.h"

/// The door that lets the racing pigs out.
class ActivatePig : public Component {
public:
    static inline Ref<ActivatePig> self;  // the last one to start

    bool cancelCheckSpeed = false;  // a pig has changed its own speed, so the door no longer sets it

private:
    void Start() override { self = this; }
};
