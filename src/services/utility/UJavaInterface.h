#pragma once

#include "services/pay/LJavaInterface.h"

/// The SDK copy's receiver of the payment SDK's answers, which it takes as the SDK layer's does.
class UJavaInterface : public LJavaInterface {
public:
    static inline Ref<UJavaInterface> self;

private:
    void OnCreate() override;
    void OnDestroy() override;
};
