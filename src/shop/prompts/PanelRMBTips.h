#pragma once

#include "framework/ui/Panel.h"
#include "state/items/ItemID.h"

class Text;

/// Tells the player that they are short of diamonds or coins, and leads to the shop or to a video that pays some.
class PanelRMBTips : public Panel<PanelRMBTips> {
public:
    Ref<Text> promptText;
    Ref<Object> btnBack;
    Ref<Object> btnBuy;
    Ref<Object> btnVideo;
    Ref<Text> videoText;
    Ref<Object> diamondPicture;
    Ref<Object> coinPicture;

    int buyItemId = Constants::DIAMOND;  // what is missing: a currency, or a pack of one

    /// The pack that makes up what the player lacks of `itemCount`; none for anything but diamonds and coins.
    static int GetItmeID(PayTypeEnum type, int itemCount);

    void openPanel(int constID, bool shopIn);
    void BtnBuy();
    void BtnGetCur();

private:
    void OnCreate() override;
    void OnOpened() override { ShowVideoBtn(); }

    void showWord();
    void ShowVideoBtn();
};
