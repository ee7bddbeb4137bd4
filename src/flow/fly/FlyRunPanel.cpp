#include "flow/fly/FlyRunPanel.h"

#include "engine/reflect/Register.h"

REGISTER(FlyRunPanel, Component);
