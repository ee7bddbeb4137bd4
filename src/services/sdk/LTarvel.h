#pragma once

#include "engine/scene/Component.h"

/// The SDK facade. The item store is empty until this has been created.
class LTarvel : public Component {
public:
    static inline Ref<LTarvel> Instance;

private:
    void OnCreate() override;
};
