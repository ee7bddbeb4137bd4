#pragma once

#include "engine/scene/Component.h"

class Biont;

/// The speech bubble over a flier of the fly mode.
class FlyDialog : public Component {
public:
    enum class FlyDialogType { Zxa, Zxe, Zx, Zxo, Zxu, Zxi };

    void SetDialog(FlyDialogType /*type*/, Ref<Biont> /*speaker*/) { NotYetWritten("FlyDialog::SetDialog"); }
};
