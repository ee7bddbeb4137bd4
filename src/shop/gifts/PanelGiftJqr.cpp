#include "shop/gifts/PanelGiftJqr.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftJqr, Component);
