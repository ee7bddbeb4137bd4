#pragma once

#include "framework/ui/StagedIntro.h"
#include "menus/hubs/RoleScreen.h"

class PropertyDetials;

/// The garage's view in which roles are compared with their next level, and raised to it.
class UpgradeScreen : public RoleScreen {
public:
    Ref<PropertyDetials> propertyDetials;
    Ref<Object> btnBackTF;

    /// The flag is the hub's, which gets it back.
    void openPanel(bool beBackSelectChapter);
    void showDetials(bool change) override;

protected:
    /// At the start of the intro and at its end.
    virtual void OnIntro(bool /*isOver*/) {}

private:
    void OnOpened() override;
    void OnClosed() override;

    void ShowCard();
    void ShowButtons();
    void EndIntro();

    StagedIntro intro;
};

/// Raises a tank's level.
class PanelTankUpdate : public Panel<PanelTankUpdate, UpgradeScreen> {
public:
    using UpgradeScreen::openPanel;

    void BtnBack() override;
};

/// Raises a plane's level.
class PanelPlaneUpdate : public Panel<PanelPlaneUpdate, UpgradeScreen> {
public:
    using UpgradeScreen::openPanel;

    void BtnBack() override;

private:
    void SaveSelection() override;
    void OnIntro(bool isOver) override;
    void OnRoleChange(bool isOver) override;
};
