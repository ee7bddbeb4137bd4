#include "shop/gifts/PanelGiftRole2WD.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftRole2WD, Component);
