#include <regex>

#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiMgr.h"
#include "tests/game_support/GameTest.h"

namespace {

using ItemCountTextTest = GameTest;

// An amount beside an item's picture reads "X" and the number on every panel, as the rewards that follow a purchase
// write it. The results of a fight and of an endless run, the daily boss's prize and the red packet's goods write
// theirs as "x1", and their panels are left out.
TEST_F(ItemCountTextTest, EveryPanelWritesTheAmountBesideAnItemsPictureTheSameWay) {
    const std::set<std::string> ownWay = {"PanelSuccess", "PanelEndLessSettle", "PanelMultRewrd", "PanelGifYSQ_20"};
    const std::regex count(".*[xX×]\\d+");
    int seen = 0;
    for (const std::string& name : Content::Names("panels", ".json")) {
        if (ownWay.contains(name)) {
            continue;
        }
        const Ref<Object> panel = UiMgr::self->GetPanel(name);
        ASSERT_TRUE(panel) << name;
        panel->Visit(Hidden::Include, [&](Object& object) {
            const Ref<Object> amount = object.Find("Count");
            const Ref<Text> text = amount ? amount->Get<Text>() : Ref<Text>();
            if (object.Find("Icon") && text && std::regex_match(text->text, count)) {
                ++seen;
                EXPECT_TRUE(std::regex_match(text->text, std::regex(".*X\\d+")))
                    << amount->Path() << ": " << text->text;
            }
            return true;
        });
    }
    EXPECT_GT(seen, 10);
}

}  // namespace
