#include "hud/GamePanel.h"
#include "playtest/bot/Tactic.h"
#include "state/Data.h"

namespace {

/// Taps each skill button that is ready while there is something to fight. It never transforms unasked, since that
/// button may open an offer.
class UseSkills : public Tactic {
public:
    Turn Act(Hands& hands) override {
        if (!GamePanel::bePanelActive() || Data::self->beBtnDisable || !HasFoes()) {
            return Turn::Pass;
        }
        // In turn, so that a skill that is refused does not keep the others waiting.
        const int button = kButtons[turn++ % kButtons.size()];
        if (GamePanel::self->IsReady(button)) {
            hands.Tap(*GamePanel::self->playerSkillBtn[button]);
        }
        return Turn::Pass;
    }

private:
    static constexpr std::array kButtons{GamePanel::kTankSkill, GamePanel::kPlaneSkill, GamePanel::kFlySkill};

    static bool HasFoes() {
        const Data& data = *Data::self;
        return !data.curGroundEnemyBionts.empty() || !data.curSkyEnemyBionts.empty();
    }

    std::size_t turn = 0;
};

const Tactic::Entry<UseSkills> kEntry(Tactic::Rank::Skill, "use skills");

}  // namespace
