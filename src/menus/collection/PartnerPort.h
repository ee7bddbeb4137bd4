#pragma once

#include "engine/scene/Component.h"

/// The scene in which the partners live.
class PartnerPort : public Component {
public:
    static void SetPartnerScene(bool /*isShow*/) { NotYetWritten("PartnerPort::SetPartnerScene"); }
};
