#pragma once

#include "services/log/LLogPageManager.h"
#include "services/log/PageStack.h"

/// The page stack of the utility library's SDK layer. It needs no scene object.
class ULogPageManager : public PageStack {
public:
    static ULogPageManager& Instance();

    void Add(int pageId);
    void SetMapId() const override;
};

/// Keeps its screen's id on the utility library's page stack while the screen is shown.
class ULogPage : public LLogPage {
    void AddPage() const override;
    void RemovePage() const override;
};
