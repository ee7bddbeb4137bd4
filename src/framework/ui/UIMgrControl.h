#pragma once

#include "framework/ui/Panel.h"
#include "framework/ui/UIPathMgr.h"

/// Takes a place in depth, the back key and a screen id for a panel whose class does not.
class UIMgrControl : public StackedPanel {
public:
    UIPathEnum pathEnum = UIPathEnum::NONE;
    bool bePanelDepthOrder = true;
    bool beControlPhoneBack = true;

    void SetBtnBack(std::function<void()> back) { btnBackCall = std::move(back); }
    void BtnBack() override;

private:
    bool TakesDepth() const override { return bePanelDepthOrder; }
    bool TakesBackKey() const override { return beControlPhoneBack; }
    void OnOpened() override { ChangePath(true); }
    void OnClosed() override { ChangePath(false); }

    void ChangePath(bool open) const;

    std::function<void()> btnBackCall;
};
