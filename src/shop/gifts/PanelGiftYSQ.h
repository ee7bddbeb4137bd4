#pragma once

#include <functional>

#include "framework/ui/Panel.h"
#include "state/tables/RewardDatas.h"

class Animator;
class Image;
class SpriteNumber;
class Text;
struct LPayItem;

/// The red packet. It alternates between a free gift and coins and diamonds for money; a newly passed chapter also
/// turns it free again, twice at most.
class PanelGiftYSQ : public Panel<PanelGiftYSQ> {
public:
    static constexpr auto kPanelName = "PanelGifYSQ_20";

    static void OpenPanel(std::function<void()> successAction);

    /// The paid goods. Every call grants them again.
    static void BuyBack(bool buy);

    List<GameItemData> freeGetData;
    List<GameItemData> paymentData;  // only shown: a purchase adds what BuyBack adds
    Ref<SpriteNumber> priceNum;
    Ref<Animator> RedLibAni;
    Ref<Object> btnBack;
    Ref<Object> btnBuy;
    Ref<Object> btnGet;
    Ref<Object> itemsParentTF;
    List<Ref<Object>> itemsTF;
    List<Ref<Image>> itemImgs;
    List<Ref<Text>> itemNums;
    List<Ref<Object>> itemPartical;
    Ref<Object> showMonthTips;
    Ref<Object> normalBtnText;
    Ref<Object> monthBtnText;

    bool canClick = false;

    void openPanel(std::function<void()> success);
    void BtnBuy();
    void InitPanelAni();
    void ShowDetials();
    void ShowBtnUI();

private:
    void OnCreate() override;
    void Update() override;
    void OnButtonClick(Object& clicked);

    const List<GameItemData>& CurrentList() const;
    void TakeFree();
    Routine Reveal();
    Routine RevealSlot(int slotI, float delay);
    void ShowButtons();

    /// The state after a paid purchase, which may end after the panel has closed.
    static void Paid(const Ref<PanelGiftYSQ>& panel, const std::function<void()>& success);

    const LPayItem* payItem = nullptr;
    std::function<void()> successAction;
};
