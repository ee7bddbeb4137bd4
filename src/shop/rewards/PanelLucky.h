#pragma once

#include "framework/ui/PanelBase.h"

class ShowCostBtn;
class Text;

/// The treasure hunt's entry: a normal hunt and a special one, each with its price and the turns left today.
class PanelLucky : public Panel<PanelLucky, PanelBase> {
public:
    static constexpr auto kPanelName = "Lucky";

    Ref<Object> btnBack;
    Ref<Object> btnFind;
    Ref<Object> btnSpecialFind;
    Ref<ShowCostBtn> nomalReward;
    Ref<ShowCostBtn> specialReward;
    Ref<Text> nomalLimitNum;
    Ref<Text> specialLimitNum;
    Ref<Object> luckyInfoPar;  // how the hunts work
    Ref<Object> freeTurnMark;  // on the way to the wheel, while a turn of it is free

    // Hunts of each kind today, and the day of the year that they were counted on
    static inline int curNomalLuckLimitNum = 0;
    static inline int curSpeicalLuckLimitNum = 0;
    static inline float lastNomalLuckDayTm = 0;
    static inline float lastSpeicalLuckDayTm = 0;

    void openPanel();
    void updateLimitNum();
    /// Shows the mark on the way to the wheel while a turn of it is free.
    void ShowFreeTurnMark();

    /// 0 the normal hunt, 1 the special one.
    void BtnFind(int index);
    /// The back key closes the page of how the hunts work first.
    void BtnBack() override;
    void OnButtonClick(Object& pressed) override;

    void ShowLuckyInfo();
    void CloseLuckyInfo();

    static bool CheckNomalLuckLimitNum();
    static bool CheckSpeicalLuckLimitNum();
    static bool IsCapped(int index) { return index == 0 ? CheckNomalLuckLimitNum() : CheckSpeicalLuckLimitNum(); }
    static void AddLuckLimitNum(int index);
    static void GetNomalLuckLimitNum();
    static void GetSpeicalLuckLimitNum();

    /// The toast for a kind whose hunts are used up today.
    static const char* CappedText(int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool hasPrices = false;
};
