#include "shop/gifts/PanelGiftZqLW.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftZqLW, Component, STATE(beBuyGiftZqLW));
