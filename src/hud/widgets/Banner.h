#pragma once

#include "engine/scene/Component.h"

/// Plays its object's animation once each time it is shown, and then hides.
class Banner : public Component {
protected:
    /// Just before it hides.
    virtual void OnEnded() {}

    void OnLoaded(const Json& source) override;

private:
    void Update() override;
};
