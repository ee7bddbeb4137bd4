#include "shop/gifts/PanelGiftRole1CJ.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftRole1CJ, Component);
