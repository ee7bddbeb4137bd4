#include "shop/rewards/PanelVip.h"

#include "engine/reflect/Register.h"

REGISTER(PanelVip, Component);
