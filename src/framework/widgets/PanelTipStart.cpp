/*
 * Registers the two optional markers that PanelShowTips looks up on screens.
 */
#include "framework/widgets/PanelTipStart.h"

#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"

REGISTER(PanelTipStart, Component, FIELDS(rectTrans, levelUpAt));
