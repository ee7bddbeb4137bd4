#pragma once

#include "engine/scene/Component.h"

/// The SDK copy's door to the publisher's payment Java class; its editor answers are the linker's switches.
class UPaymentSDK : public Component {
public:
    bool IsSpecialUser();
};
