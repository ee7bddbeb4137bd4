#pragma once

#include <functional>

#include "framework/ui/Panel.h"
#include "framework/ui/StagedIntro.h"

class Text;
struct LPayItem;

/// The pack of the five gift tanks, sold for diamonds with a show of the tanks. After a won chapter it pops up, and
/// closing it then leads on to the result screen.
class PanelGiftRole1CJ : public Panel<PanelGiftRole1CJ> {
public:
    static constexpr auto kPanelName = "PanelGiftRole1CJ_30";

    static inline bool beBuyGiftCJ = false;

    /// Also true, and then stored, once every gift tank is owned some other way.
    static bool CheckBuy();

    /// With `successpop`, closing the offer opens the result screen.
    static void OpenPanel(bool successpop, const std::function<void()>& successAction,
                          const std::function<void()>& exitCallBack);

    static void BuyBack(bool buy);

    Ref<Object> btnBack;
    Ref<Object> btnBuy_YG;
    Ref<Object> renderLight;
    Ref<Object> fireCarAni;
    Ref<Object> mechaOrvoAni;
    Ref<Object> jinggangOrvoAni;
    Ref<Object> longshengJiJia;
    float firstPartTime = 0.6f;  // game seconds
    float secoendPartTime = 0.2f;
    float titleOneDelayTime = 0.3f;
    float titleTwoDelayTime = 0.3f;
    float btnDelayTime = 0.4f;
    Ref<Object> titleCJQv1;
    Ref<Object> titleCJQv2;
    List<Ref<Object>> jijiaName;
    Ref<Text> giftDiaCount;

    bool beSuccessPop = false;

    void openPanel(bool successpop, std::function<void()> success, std::function<void()> exitCallBack);
    void exitPanel() override;
    void BtnBuy();

private:
    void OnCreate() override;
    void OnOpened() override;

    void PlayShow();
    void BringIn(const Ref<Object>& model, int placeI, Vec3 offset);
    void ShowTitles();
    void OnButtonClick(Object& clicked);

    const LPayItem* payItem = nullptr;
    std::function<void()> successAction;
    std::function<void()> exitAction;
    List<Vec3> places;  // where the three flying models stand
    StagedIntro intro;
};
