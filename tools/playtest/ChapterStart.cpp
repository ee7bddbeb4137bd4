#include "playtest/ChapterStart.h"

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "flow/boot/BareBoot.h"
#include "flow/boot/InitGame.h"
#include "flow/boot/UserAgreementPanel.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/pool/Pool.h"
#include "framework/ui/Panel.h"
#include "host/LocalHost.h"
#include "hud/GamePanel.h"
#include "menus/garage/PanelCarport.h"
#include "menus/main/PanelMainMenu.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

constexpr float kLongestLoad = 10;

void CheckIndex(int index, int count, std::string_view what) {
    if (index < 0 || index >= count) {
        throw std::invalid_argument(fmt::format("there is no {} {}", what, index));
    }
}

void Boot(Playtest& game) {
    game.LoadScene("Clear");
    LocalHost::Install(HostManner::Silent);
    PlaceKeptObjects();
    // What the menus' scene makes for the whole run: a level ends in the garage, and the partners' stage, the monthly
    // card and the treasure hunts are there when their panels open.
    Templates::Build("boot/Menus", Json());
    game.RunFrame();
    GameDataSave::ReadGameData();
}

/// Takes a game that is still starting past its agreement and comic, and leaves the main menu as its start button does.
void PassOpening(Playtest& game) {
    if (const Ref<InitGame> loader = World::First<InitGame>()) {
        game.RunFrame();
        if (UserAgreementPanel::bePanelActive()) {
            UserAgreementPanel::self->OnSure();
            game.RunFrame();
        }
        if (loader->loadState == InitGame::LoadState::Waiting) {
            loader->siGeAni->Hide();
            loader->loadState = InitGame::LoadState::Ready;
        }
        game.RunUntil(PanelMainMenu::bePanelActive, kLongestLoad);
    }
    if (PanelMainMenu::self && PanelMainMenu::self->IsInView()) {
        // Its buttons wait for the intro, after which the day's pop-up comes up over it.
        game.RunUntil([] { return PanelMainMenu::self->canClick; }, kLongestLoad);
        game.RunFrame();
        ClosePanels();
        PanelMainMenu::self->exitPanel();
    }
}

void Equip(RoleType type, int index, int level) {
    if (!GameDataSave::BeHas(type, index)) {
        GameDataSave::BuyRole(type, index);
    }
    LItemManager::Instance().UpgradeItemTo(ItemID::GetRoleItemID(type, index), level);
}

}  // namespace

void ClosePanels() {
    for (const Ref<StackedPanel>& panel : UiMgr::self->uiCanvas->GetAllInChildren<StackedPanel>()) {
        panel->Owner().Hide();
    }
    if (UiMgr::self->IsPanelOpen(ItemRewardWindow::PanelName)) {
        UiMgr::self->HidePanel(ItemRewardWindow::PanelName);
    }
}

void LeaveLevel() {
    Data::self->isGameOver = true;
    ChapterMgr::self->GameStart = false;
    Data::self->objectPool->SetHideAll();
    Data::self->uiPool->SetHideAll();
    Data::self->pathPool->SetHideAll();
    ClosePanels();
    GamePanel::ClosePanel();
    // As the loading screen does when it has brought the menus back.
    Data::self->beBtnDisable = false;
}

ChapterStart ChapterStart::Take(Arguments& arguments) {
    ChapterStart start;
    start.tank = arguments.IntOption("--tank", 0);
    start.plane = arguments.IntOption("--plane", 0);
    const int level = arguments.IntOption("--level", 0);
    start.chapter = arguments.Int("N");
    start.level = level > 0 ? level : start.chapter + 1;
    CheckIndex(start.chapter, Data::ChapterMaxNum, "chapter");
    CheckIndex(start.tank, Data::MaxPlayer, "tank");
    CheckIndex(start.plane, Data::MaxFollowC, "plane");
    return start;
}

void ChapterStart::Run(Playtest& game) const {
    Prepare(game);
    ChapterMgr::self->loadGameLevel(chapter);
    if (!game.RunUntil(GamePanel::bePanelActive, kLongestLoad)) {
        throw std::runtime_error(fmt::format("chapter {} did not load", chapter));
    }
}

void ChapterStart::Prepare(Playtest& game) const {
    PassOpening(game);
    if (!Data::self) {
        Boot(game);
    } else if (Data::self->beGameRunning) {
        LeaveLevel();
    } else {
        ClosePanels();
    }
    // On the way to the chapters the garage puts its camera away, or it would be the main camera of the level.
    if (PanelCarport::self) {
        PanelCarport::self->SetPortCamera(false);
    }
    if (GameDataSave::GetPassChapterI() < chapter - 1) {
        GameDataSave::AddPassChapterI(chapter + 1, true);
    }
    Equip(RoleType::T_Tank, tank, level);
    Equip(RoleType::T_Plane, plane, level);
    GameDataSave::ClearRoleProperty();
    Data::self->selectChapterI = chapter;
    Data::self->curPlayerI = tank;
    Data::self->curFollowCI = plane;
}
