#pragma once

#include "services/log/PageStack.h"

/// The page stack of the utility library's SDK layer. It needs no scene object.
class ULogPageManager : public PageStack {
public:
    static ULogPageManager& Instance();

    void Add(int pageId);
    void SetMapId() const override;
};
