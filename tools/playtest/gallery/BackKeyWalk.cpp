#include <set>

#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "flow/boot/PanelLoading.h"
#include "framework/ui/UiMgr.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/rewards/ItemRewardWindow.h"

namespace {

/// Long enough for a panel to close, or for the screen that the back key leads to to open.
constexpr float kClosingSeconds = 1.5f;
constexpr float kLongestLoad = 20;

/// The shown panels, the canvases inside them and the dialogs that a panel holds (a card over a veil), by their paths
/// below the UI canvas.
std::set<std::string> ShownOnCanvas() {
    Object& root = *UiMgr::self->uiCanvas;
    const std::string rootPath = root.Path() + "/";
    std::set<std::string> shown;
    const auto add = [&](const Object& panel) {
        shown.insert(Replace(panel.Path().substr(rootPath.size()), "(Clone)", ""));
    };
    for (const Ref<Object>& panel : ShownPanels()) {
        if (panel->IsInside(root)) {
            add(*panel);
        }
    }
    root.Visit(Hidden::Skip, [&](Object& object) {
        const Ref<Object> veil = object.Find("Veil");
        if (&object != &root && veil && veil->IsShown()) {
            add(object);
        }
        return true;
    });
    return shown;
}

bool IsLoading() {
    return UiMgr::self->panelLoading && UiMgr::self->panelLoading->Owner().IsActive();
}

/// What one press of the back key did other than close that panel and what is inside it: "stays" when it stayed
/// open, "+NAME" for each panel that came up, "-NAME" for each other one that went; "not open" when there was none.
Json PressBackOn(Playtest& game, const std::string& name) {
    game.RunUntil([] { return !IsLoading(); }, kLongestLoad);
    // A card that a result brought is put away first, since the back key waits for it; the window has its own entry.
    if (name != ItemRewardWindow::PanelName && UiMgr::self->IsPanelOpen(ItemRewardWindow::PanelName)) {
        UiMgr::self->HidePanel(ItemRewardWindow::PanelName);
    }
    const std::set<std::string> before = ShownOnCanvas();
    // Some openers show a panel that closes by itself in some states of the game, such as a lesson already learnt.
    if (!before.contains(name)) {
        return Json::MakeArray({"not open"});
    }
    PressBack(game);
    game.RunUntil([] { return !IsLoading(); }, kLongestLoad);
    game.RunFor(kClosingSeconds);
    const std::set<std::string> after = ShownOnCanvas();
    Json changes = Json::MakeArray();
    if (after.contains(name)) {
        changes.Add("stays");
    }
    for (const std::string& panel : after) {
        if (!before.contains(panel)) {
            changes.Add("+" + panel);
        }
    }
    for (const std::string& panel : before) {
        const bool isInside = panel == name || panel.starts_with(name + "/");
        if (!isInside && !after.contains(panel)) {
            changes.Add("-" + panel);
        }
    }
    return changes;
}

/// The gallery's panels, each opened in the running game and closed by the back key. Only those where the key did
/// something else are listed, with what it did.
Json WalkBack(Playtest& game, Arguments& arguments) {
    const std::string match = arguments.Option("--match").value_or("");
    Json report = Json::MakeObject();
    for (const std::string& name : LivePanel::Names()) {
        if (!Contains(name, match) || !Content::Locate("panels/" + name + ".json")) {
            continue;
        }
        Log::Info("pressing back on {}", name);
        LivePanel::Open(game, name);
        Json changes = PressBackOn(game, name);
        if (changes.Count() > 0) {
            report.Set(name, std::move(changes));
        }
        LivePanel::PutAway(game, name);
    }
    return report;
}

const Command kBackWalk("back-walk [--match TEXT]",
                        "open each panel that the gallery pictures and press back; lists where that did more or less "
                        "than close the panel",
                        WalkBack);

}  // namespace
