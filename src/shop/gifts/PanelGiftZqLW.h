#pragma once

#include <functional>

#include "framework/ui/FormBase.h"

class Image;
class SpriteNumber;
struct LPayItem;

/// The birthday pack: diamonds, coins and tank fragments for money, sold once. Each opening builds a new panel.
class PanelGiftZqLW : public Panel<PanelGiftZqLW, FormBase> {
public:
    static constexpr auto kPanelName = "PanelGiftZqLW_0.1";

    static inline bool beBuyGiftZqLW = false;

    static void OpenPanel(const std::function<void()>& successAction);
    static void BuyBack(bool buy);

    Ref<Object> btnBack;
    Ref<Object> btnBuy_YG;
    Ref<Object> btnBuy_KS;
    Ref<Object> normalBtnText;
    Ref<Object> monthBtnText;
    Ref<Object> img01_YG;          // the price as a picture
    Ref<SpriteNumber> costnum_YG;  // the price as a number, on one channel
    Ref<Image> costImg_YG;
    Ref<Image> costImg_KS;
    List<Sprite> costImgItems;  // the buttons' faces: with the picture, with the number

    void openPanel(std::function<void()> success);
    void exitPanel() override;
    void BtnBack() override { exitPanel(); }
    void BtnBuy();
    void ShowBtnUI();

private:
    void OnCreate() override;
    void OnButtonClick(Object& clicked);
    void ShowPrice();

    const LPayItem* payItem = nullptr;
    std::function<void()> successAction;
};
