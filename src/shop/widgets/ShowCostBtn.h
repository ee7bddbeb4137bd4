#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "state/items/ItemID.h"

class Image;
class SpriteNumber;
class Text;
struct CostDatas;

/// The price on a button: it shows one way to pay, with its amount. A button may lack the faces that it never needs.
class ShowCostBtn : public Component {
public:
    Ref<Object> costCoinsTF;
    Ref<Text> costCoinsNum;
    Ref<Object> costDiamondTF;
    Ref<Text> costDiamondNum;
    Ref<Object> costRMBTF;
    Ref<SpriteNumber> costRMBNum;
    Ref<Object> costDebrisTF;
    Ref<Image> debrisImg;
    Ref<Text> costDebrisNum;
    Ref<Object> UpdateImg;  // the button's own icon, which gives way to the video face
    Ref<Object> costVideoTF;
    Ref<Object> showBuyInfo;  // its caption, which gives way to the details face
    Ref<Object> showInfoTF;
    Ref<Text> costTX;

    void hideBtn();
    void setShowBtn(PayTypeEnum costtype, int costnum);

    /// By the item that is spent; 0 is real money.
    void setShowBtn(int itemId, int costnum);

    /// A row of the price tables. Real money is priced by the pay configuration, in whole yuan.
    void setShowBtn(const CostDatas& price);

    void SetCostText(const std::string& tx);

private:
    void ShowMoney(int yuan);
    void ShowDebris(Role role, int costnum);
    void ShowVideoOrCoins(int costnum);
};
