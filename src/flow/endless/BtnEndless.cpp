#include "flow/endless/BtnEndless.h"

#include "engine/reflect/Register.h"

REGISTER(BtnEndless, Component);

void BtnEndless::btnWujin() {
    NotYetWritten("BtnEndless::btnWujin");
}
