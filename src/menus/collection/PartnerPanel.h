#pragma once

#include "engine/core/Ease.h"
#include "engine/platform/DateTime.h"
#include "framework/ui/Panel.h"

class Image;
class Partner;
class Text;

/// The list of partners over their scene. A tap on an animal collects its coins.
class PartnerPanel : public StackedPanel {
public:
    static constexpr const char* PanelName = "PartnerPanel";

    Ref<Object> partnerItem;     // the template of a row
    Ref<Object> partnerParents;  // the grid of rows
    Ref<Text> showCoinUI;
    Ref<Text> ShowDiaUI;
    Ref<Object> effectCoin;
    Ref<Object> coinMovePos;  // on the panel: the coins fly to the point of the scene behind it
    Ease ease = Ease::InQuad;
    float time = 0.7f;

    /// Also the back key's.
    void ClosePanel();
    void BtnBack() override { ClosePanel(); }

    /// For testers: grants a partner on the spot.
    void TextGetPartner(int partnerID);

private:
    /// One row of the list.
    struct PartnerUI {
        int partnerID = 0;
        Ref<Object> mask;
        Ref<Text> partnerTimeUI;
        DateTime timerStart;
    };

    void OnCreate() override;
    void OnOpened() override;
    void Update() override;

    void AddRow(Object& item, int partnerID);
    void UpdateUI();
    void ShowTimes();
    void ShowCurrencyUI();
    void CollectCoin(Ref<Partner> par);
    void FlyCoins(const Partner& from);

    List<PartnerUI> partnerUIList;
};
