#include "playtest/bot/Bot.h"

#include <bit>

#include "engine/audio/FullScreenMovie.h"
#include "framework/time/TimeScale.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

namespace {

constexpr const char* kResultPanels[] = {"PanelSuccess", "PanelFail", "PanelEndLessSettle", "PanelMultRewrd"};

/// A level that is decided and shows no result panel for this long has ended without one.
constexpr float kLongestEnding = 30;

Json ShownResultPanel() {
    for (const char* name : kResultPanels) {
        if (Playtest::FindShown(name)) {
            return name;
        }
    }
    return {};
}

}  // namespace

Bot::Bot(Playtest& game, Tactic::Style style) : game(game), style(style) {
    if (!Data::self) {
        throw std::runtime_error("no level is running");
    }
    Tactic::Makers known = Tactic::All(style);
    if (style == Tactic::Style::Newcomer) {
        for (const auto& [key, make] : Tactic::All()) {
            if (key.first == Tactic::Rank::Panel) {
                known.emplace(key, make);
            }
        }
    }
    for (const auto& [key, make] : known) {
        tactics.push_back(make());
    }
}

bool Bot::Play(float seconds) {
    for (const int last = frames + ToInt(seconds / Playtest::kFrame); frames < last && !HasEnded(); ++frames) {
        PlayFrame();
    }
    return HasEnded();
}

void Bot::PlayFrame() {
    // A full-screen movie takes no presses, so keys pressed meanwhile would stay up behind the hands' back.
    if (FullScreenMovie::IsPlaying()) {
        game.RunFrame();
        return;
    }
    // Whatever else he does, a newcomer keeps going right and firing, as the first lesson told him.
    if (style == Tactic::Style::Newcomer) {
        hands.Drive(Hands::Way::Right);
        hands.Shoot();
    }
    for (const std::unique_ptr<Tactic>& tactic : tactics) {
        if (tactic->Act(hands) == Tactic::Turn::Keep) {
            break;
        }
    }
    hands.Apply();
    game.RunFrame();
    Observe();
}

void Bot::Observe() {
    const bool isDead = Player::self && Player::self->isDead;
    // In the sky it is the plane that falls, and that too costs a relive.
    const bool isDown = isDead || (FollowC::self && FollowC::self->isDead);
    deaths += isDown && !wasDown ? 1 : 0;
    wasDown = isDown;
    quiet.Observe();
    framesSinceDecided = isDead || Data::self->isGameWin ? framesSinceDecided + 1 : 0;
    if (Player::self) {
        constexpr std::uint32_t kMix = 16777619;
        checksum = (checksum ^ std::bit_cast<std::uint32_t>(Player::self->Owner().Position().z)) * kMix;
        checksum = (checksum ^ static_cast<std::uint32_t>(Player::self->curHp)) * kMix;
    }
}

bool Bot::HasEnded() const {
    const bool mayShowResult = framesSinceDecided > 0 || !Data::self->beGameRunning || TimeScale::GetCurIsPause();
    return mayShowResult && (framesSinceDecided * Playtest::kFrame > kLongestEnding || !ShownResultPanel().IsNull());
}

Json Bot::Report() const {
    const int framesInPlay = frames - framesSinceDecided;
    const Json panel = ShownResultPanel();
    // A sky wave may still leave behind the fail screen and count as the win, but the player has lost.
    const bool isLost = !panel.IsNull() && panel.AsString() == "PanelFail";
    return Json::MakeObject({{"won", Data::self->isGameWin && !isLost},
                             {"panel", panel},
                             {"seconds", ToInt(static_cast<float>(framesInPlay) * Playtest::kFrame)},
                             {"deaths", deaths},
                             {"checksum", fmt::format("{:08x}", checksum)},
                             {"longest_quiet", ToInt(quiet.Longest())},
                             {"stalls", quiet.Stalls()}});
}
