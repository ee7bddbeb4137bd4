#pragma once

#include "engine/scene/Component.h"

/// One page of the shop: a row of offers, each bought through its own button.
class ShopPage : public Component {
public:
    List<Ref<Object>> btnBuyTF;  // one per row

    /// Buys the first row whose button this is.
    void OnButtonClick(Object& button);

    virtual void BtnBuy(int index) = 0;

protected:
    /// Before the rows come in.
    virtual void OnShown() {}

    /// What comes in for a row: by default the card that holds its button.
    virtual Ref<Object> RowOf(int index) const { return btnBuyTF[index]->Parent(); }

    /// Hides the rows from `count` on.
    void HideRowsFrom(int count) const;

    void OnCreate() override;

private:
    void OnEnable() override;

    void PlayEntrance() const;
};
