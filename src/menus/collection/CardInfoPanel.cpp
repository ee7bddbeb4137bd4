/*
 * Shows the card named by the static curCardId and steps through the others. The album sets that
 * id as it opens the panel, and OnOpened fills the view from it. A step changes the id and fills
 * the view again, but leaves the album's own current card alone.
 */
#include "menus/collection/CardInfoPanel.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "menus/collection/CardRewards.h"

REGISTER(CardInfoPanel, StackedPanel,
         FIELDS(cardIconUI, cardNameUI, cardRewardDiaNumUI, cardRewardCoinNumUI, cardInfoUI), STATE(curCardId),
         CALLS(MoveCheckCard, ClosePanel));

void CardInfoPanel::MoveCheckCard(bool isLeft) {
    PlayClickSound();
    const List<int> ids = MyDataSup::GetCardIdList();
    // Going back adds the count less one, which keeps the index from falling below 0: of 10 cards,
    // index 0 gives (0 + 9) % 10 = 9.
    const int step = isLeft ? ids.Count() - 1 : 1;
    curCardId = ids[(ids.IndexOf(curCardId) + step) % ids.Count()];
    ShowCard();
}

void CardInfoPanel::ClosePanel() {
    PlayClickSound();
    exitPanel();
}

void CardInfoPanel::ShowCard() {
    cardIconUI->sprite = UiMgr::self->GetCardIcon(MyDataSup::GetCardIconName(curCardId));
    cardNameUI->text = MyDataSup::GetCardName(curCardId);
    cardInfoUI->text = MyDataSup::GetCardInfo(curCardId);
    const CardRewards rewards(curCardId);
    cardRewardDiaNumUI->text = rewards.DiamondText();
    cardRewardCoinNumUI->text = rewards.CoinText();
}
