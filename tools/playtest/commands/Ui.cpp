#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"

namespace {

Json Describe(const Object& object) {
    Json entry = Json::MakeObject({{"path", object.Path()}});
    if (const std::optional<Rect> rect = UiProbe::ScreenRect(object)) {
        const Vec4 pixels = glm::round(Vec4(rect->min, rect->Size()));
        entry.Set("rect", Json::MakeArray({ToInt(pixels.x), ToInt(pixels.y), ToInt(pixels.z), ToInt(pixels.w)}));
    }
    return entry;
}

Json DescribePanels() {
    Json panels = Json::MakeArray();
    for (const Ref<Object>& panel : ShownPanels()) {
        panels.Add(Describe(*panel));
    }
    return panels;
}

Json ShownTexts() {
    Json texts = Json::MakeArray();
    for (const Ref<Text>& label : World::All<Text>()) {
        if (label->IsEnabled() && !label->text.empty()) {
            Json entry = Describe(label->Owner());
            entry.Set("text", label->text);
            texts.Add(entry);
        }
    }
    return texts;
}

Json ListUi(Playtest&, Arguments& arguments) {
    Json tappable = Json::MakeArray();
    for (const Ref<Object>& object : UiProbe::Tappable()) {
        tappable.Add(Describe(*object));
    }
    const Json all = Json::MakeObject({{"panels", DescribePanels()}, {"texts", ShownTexts()}, {"tappable", tappable}});
    return arguments.IsEmpty() ? all : all[arguments.Word("the list")];
}

const Command kUi("ui [panels|texts|tappable]", "what is shown, with paths and [x, y, width, height]", ListUi);
const Command kTap("tap PATH", "press and release on its centre; fails if it is hidden or covered",
                   [](Playtest& game, Arguments& arguments) { game.Tap(Playtest::Find(arguments.Word("PATH"))); });

}  // namespace
