#pragma once

#include <type_traits>

#include "engine/scene/Component.h"
#include "state/collection/CardDataManager.h"

class Image;
class Text;

/// Shows the items, or the card, that the player has got. It only shows: whoever opens it has granted them.
class ItemRewardWindow : public Component {
public:
    static constexpr auto PanelName = "ShowGet_Window";

    /// One cell of the item list.
    struct RewardItemUI {
        Ref<Object> itemObj;
        Ref<Text> itemNumUI;
        Ref<Image> itemPicUI;
    };

    /// One entry of the item list.
    struct GetRewardItem {
        int rewardItemID = 0;
        int rewardItneCount = 0;
    };

    static inline bool isShowItem = false;  // the item list, rather than the card; cleared on hiding
    static inline int curCardID = 0;
    static inline List<GetRewardItem> RewardItemDataList;

    Ref<Object> itemObj;    // the grid of cells
    Ref<Object> itemChild;  // a cell, to copy
    List<RewardItemUI> rewardItemUIList;
    Ref<Object> cardObj;
    Ref<Image> cardIcon;

    /// Opens the window on a list of items.
    static void ShowItems(List<GetRewardItem> items);

    /// Makes the item list of a card's rewards. Of any other list it makes an empty one.
    template <class T>
    static void GetRewardDatalist(const List<T>& curItemList) {
        RewardItemDataList.clear();
        if constexpr (std::is_same_v<T, CardDataManager::CardRward>) {
            for (const T& reward : curItemList) {
                RewardItemDataList.Add({reward.rewardID, reward.rewardCount});
            }
        }
    }

    void ClosePanel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetLook();
    void ShowItemList();
    void ShowCard();
    void AddCells(int startPos, int count);
};
