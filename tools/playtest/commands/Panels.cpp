/*
 * Opens a panel by name and checks that it is shown. An object already under the canvas is
 * preferred to a template, and a static opener on it to showing it directly. Values need such an
 * opener, since the other two ways have no use for them and would drop them.
 */
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Templates.h"
#include "framework/ui/UiMgr.h"
#include "playtest/Registry.h"

namespace {

constexpr std::string_view kOpen = "OpenPanel";

/// The class on a panel's root that has a static way to open it with that many arguments; null if there is none.
const ClassInfo* OpenerOf(const Object& panel, int argumentCount) {
    for (const auto& component : panel.Components()) {
        // The number of arguments is part of the search: a class whose only opener takes one value
        // is passed over when none is given.
        const CallInfo* call = component->Class().FindCall(kOpen, argumentCount);
        if (call && call->isStatic) {
            return &component->Class();
        }
    }
    return nullptr;
}

void Open(Playtest& game, Arguments& arguments) {
    const std::string name = arguments.Word("PANEL");
    std::vector<Json> values;
    while (!arguments.IsEmpty()) {
        values.push_back(arguments.Value("an argument"));
    }
    const Ref<Object> placed = UiMgr::self->uiCanvas->Find(name);
    if (const ClassInfo* opener = OpenerOf(placed ? *placed : Templates::Get(name), static_cast<int>(values.size()))) {
        // The opener is static, so there is no instance to pass.
        opener->Call(nullptr, kOpen, values);
    } else if (!values.empty()) {
        throw std::invalid_argument(fmt::format("{} has no {} with {} arguments", name, kOpen, values.size()));
    } else if (placed) {
        placed->Show();
    } else {
        UiMgr::self->OpenPanel(name);
    }
    game.RunFrame();
    // Looked up again, because a panel that was not placed before has no object in placed.
    if (!Playtest::Find(name).IsShown()) {
        throw std::runtime_error(name + " did not open");
    }
}

const Command kOpenPanel("open PANEL [JSON...]",
                         "open a panel by its object's name: through its class's OpenPanel, if that is registered",
                         Open);

}  // namespace
