#pragma once

#include "engine/scene/Component.h"

/// A row of page dots. Each dot has two children: its normal look, then its selected one.
class SelectPoint : public Component {
public:
    List<Ref<Object>> pointsTF;  // its children, unless content names others

    /// An index without a dot selects none.
    void setPointIndex(int index);

private:
    void OnLoaded(const Json& source) override;
};
