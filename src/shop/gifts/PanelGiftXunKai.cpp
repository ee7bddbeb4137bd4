#include "shop/gifts/PanelGiftXunKai.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftXunKai, Component);
