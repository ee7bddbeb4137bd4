#include "shop/gifts/BtnYSQ.h"

#include "engine/reflect/Register.h"

REGISTER(BtnYSQ, Component, FIELDS(beShowYSQBtn));
