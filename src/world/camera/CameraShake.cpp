#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

/// Lets the clip of a shake put its own object away.
class CameraShake : public Component {
public:
    void Hide() { Owner().Hide(); }
};

REGISTER(CameraShake, Component, CALLS(Hide));
