#include "shop/rewards/PanelVip.h"

#include "engine/reflect/Register.h"

REGISTER(PanelVip, Component, STATE(beBuyVip1, beBuyVip2));
