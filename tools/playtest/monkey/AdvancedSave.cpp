/*
 * Builds a well-advanced save by preparing a start at a late chapter, then raising roles, giving
 * stars, collection and money through the game's managers, and finally reopening the main menu.
 * The order matters at the end: the menu is checked only after a frame has run.
 */
#include "playtest/monkey/AdvancedSave.h"

#include "menus/main/PanelMainMenu.h"
#include "playtest/ChapterStart.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/collection/CardDataManager.h"
#include "state/collection/PartnerDataManager.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

// Chapters 0 to 11 get stars, so 12, the index given to ChapterStart, is the first without them
// from here.
constexpr int kPassedChapters = 12;
constexpr int kRoleLevel = 15;
constexpr int kCoins = 60000;
constexpr int kDiamonds = 3000;

void RaiseAllRoles(RoleType type) {
    for (int role = 0; role < Data::RoleCount(type); ++role) {
        if (!GameDataSave::BeHas(type, role)) {
            GameDataSave::BuyRole(type, role);
        }
        // Each later role ends one level lower, for a spread of levels: role 0 is raised to 15,
        // role 3 to 12.
        LItemManager::Instance().UpgradeItemTo(ItemID::GetRoleItemID(type, role), kRoleLevel - role);
    }
}

void GiveStars() {
    for (int chapter = 0; chapter < kPassedChapters; ++chapter) {
        // Stars cycle through 1, 2, 3, so every count occurs; the whole array is saved once, after
        // the loop.
        Data::self->chapterStars[chapter] = 1 + chapter % 3;
    }
    GameDataSave::SaveChapterStars();
}

/// Every other card and partner.
void GiveCollection() {
    CardDataManager& cards = *CardDataManager::self();
    // Takes indexes 0, 2, 4 and so on, so a list of five gives three.
    for (size_t index = 0; index < cards.baseCardList.size(); index += 2) {
        cards.SetGetCard(cards.baseCardList[index].id);
    }
    PartnerDataManager& partners = *PartnerDataManager::self();
    for (size_t index = 0; index < partners.basePartnerList.size(); index += 2) {
        partners.SetGetPartner(partners.basePartnerList[index].id);
    }
}

}  // namespace

void MakeAdvancedSave(Playtest& game) {
    const ChapterStart start{.chapter = kPassedChapters, .level = kRoleLevel};
    start.Prepare(game);
    RaiseAllRoles(RoleType::T_Tank);
    RaiseAllRoles(RoleType::T_Plane);
    GiveStars();
    GiveCollection();
    // Added to what the save already holds, not set as the total.
    LItemManager::Instance().AddItem(static_cast<int>(ItemEnum::Coin), kCoins);
    LItemManager::Instance().AddItem(static_cast<int>(ItemEnum::Diamond), kDiamonds);
    // The opening was passed by moving the main menu away, which brings it back.
    PanelMainMenu::self->openPanel(false);
    game.RunFrame();
    if (!PanelMainMenu::self->IsInView()) {
        throw std::runtime_error("the advanced save did not lead back to the main menu");
    }
}
