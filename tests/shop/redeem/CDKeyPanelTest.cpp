#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiProbe.h"
#include "shop/redeem/CDKeyPanel.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

struct Case {
    const char* settings;
    const char* typed;
    bool makesSpecialUser;
};

// Only the configured code, as it stands, is kept from the server; no code at all matches nothing.
const Case kCases[] = {
    {R"({"online": true})", "", false},
    {R"({"online": true})", "specialpal", false},
    {R"({"online": true, "redeem": {"simulationCode": ""}})", "", false},
    {R"({"online": true, "redeem": {"simulationCode": "specialpal"}})", "specialpal", true},
    {R"({"online": true, "redeem": {"simulationCode": "specialpal"}})", "SPECIALPAL", false},
    {R"({"online": true, "redeem": {"simulationCode": "specialpal"}})", "specialpal ", false},
    {R"({"online": true, "redeem": {"simulationCode": "specialpal"}})", "", false},
};

class CDKeyPanelTest : public SdkTest {};

TEST_F(CDKeyPanelTest, OnlyTheConfiguredCodeStaysHereAndAnyOtherGoesToTheServer) {
    Start(R"({"online": true})");
    for (const Case& row : kCases) {
        SCOPED_TRACE(std::string(row.settings) + " '" + row.typed + "'");
        Configure(row.settings);
        Data::self->isSimulateSpecialUser = false;
        CDKeyPanel::OpenPanel();
        RunFrames(1);
        CDKeyPanel::self->cdkeyInput->SetText(row.typed);
        TakeCalls();
        CDKeyPanel::self->getCdKeyBack();
        RunFrames(1);

        EXPECT_FALSE(CDKeyPanel::bePanelActive());
        EXPECT_EQ(Data::self->isSimulateSpecialUser, row.makesSpecialUser);
        const std::vector<std::string> calls = TakeCalls();
        const bool isSent = std::ranges::any_of(calls, [&](const std::string& call) {
            return call.starts_with("getCDKeyT('" + std::string(row.typed) + "'");
        });
        EXPECT_EQ(isSent, !row.makesSpecialUser) << testing::PrintToString(calls);
        EXPECT_FALSE(LogContains("specialpal"));
    }
}

// A player types a code into the box and presses return: the code goes as if the button under it had been pressed. The
// box takes the typing from the start, and still after a tap on it.
TEST_F(CDKeyPanelTest, AReturnInTheBoxSendsTheCode) {
    Start(R"({"online": true})");
    for (const bool isTapped : {false, true}) {
        SCOPED_TRACE(isTapped ? "tapped" : "as opened");
        SetItemCount(kCoins, 0);
        CDKeyPanel::OpenPanel();
        RunFrames(1);
        if (isTapped) {
            Input::InjectPress(UiProbe::ScreenRect(CDKeyPanel::self->cdkeyInput->Owner())->Center());
            Input::InjectRelease();
            RunFrames(2);
        }
        TakeCalls();
        const std::string code = isTapped ? "WELCOME" : "welcome";
        Input::InjectText(code + "\n");
        RunFrames(2);

        EXPECT_FALSE(CDKeyPanel::bePanelActive());
        EXPECT_THAT(TakeCalls(), testing::Contains(testing::StartsWith("getCDKeyT('" + code + "'")));
        EXPECT_EQ(ItemCount(kCoins), isTapped ? 0 : 500);
        EXPECT_FALSE(Input::IsTextEntryOn());
    }
}

}  // namespace
