#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "playtest/bot/Hands.h"

/// One thing that the bot knows how to deal with. A file under `tactics/` adds one by defining a static:
///
///     const Tactic::Entry<CutRopes> kEntry(Tactic::Rank::Mechanism, "cut ropes");
///
/// It may read any state, and changes none: it acts through the hands alone. Each run of the bot makes its tactics
/// anew.
///
/// A newcomer knows fewer: he goes through the panels as the bot does, and beyond them only does what the screen
/// shows him. His own tactics name his style: `Tactic::Entry<T>(rank, name, Tactic::Style::Newcomer)`.
class Tactic {
public:
    /// In each frame the tactics are asked in this order, and by name within a rank.
    enum class Rank { Panel, Skill, Mechanism, Flight, Ground };

    /// Who plays.
    enum class Style { Skilled, Newcomer };

    /// Whether the tactics after this one get their say in this frame.
    enum class Turn { Pass, Keep };

    using Makers = std::map<std::pair<Rank, std::string>, std::function<std::unique_ptr<Tactic>()>>;

    template <class T>
    struct Entry {
        Entry(Rank rank, std::string name, Style style = Style::Skilled) {
            All(style)[{rank, std::move(name)}] = [] { return std::make_unique<T>(); };
        }
    };

    virtual ~Tactic() = default;
    virtual Turn Act(Hands& hands) = 0;

    static Makers& All(Style style = Style::Skilled) {
        static Makers skilled;
        static Makers newcomer;
        return style == Style::Skilled ? skilled : newcomer;
    }
};
