#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "playtest/Playtest.h"
#include "playtest/bot/QuietWatch.h"
#include "playtest/bot/Tactic.h"

/// Plays the level that is running, as a player could.
class Bot {
public:
    /// Long enough for any chapter.
    static constexpr float kPatience = 600;

    explicit Bot(Playtest& game, Tactic::Style style = Tactic::Style::Skilled);

    /// Plays until the level has ended or the time is up. Answers whether it has ended.
    bool Play(float seconds = kPatience);

    /// "won", "panel" (the result panel that is shown, or null), "seconds", "deaths", a "checksum" of the run, the
    /// "longest_quiet" stretch of a fight in seconds and the "stalls" among them (QuietWatch).
    Json Report() const;

private:
    void PlayFrame();
    void Observe();
    bool HasEnded() const;

    Playtest& game;
    Tactic::Style style;
    Hands hands;
    std::vector<std::unique_ptr<Tactic>> tactics;

    int frames = 0;
    int framesSinceDecided = 0;  // since the win, or the tank's death
    int deaths = 0;
    bool wasDown = false;  // the tank or the plane
    std::uint32_t checksum = 0;
    QuietWatch quiet;
};
