#include <array>
#include <map>

#include "engine/reflect/Enums.h"
#include "hud/GamePanel.h"
#include "playtest/ErrorLines.h"
#include "playtest/Menus.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"
#include "services/ads/VideoPosition.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

// A new player's whole run: every menu is passed by taps, and what the chapters pay is all that is spent. Where the
// host has videos, the player also watches each one that the menus on his way put before him; he never pays money.
namespace {

constexpr float kLongestLoad = 20;
constexpr float kSettle = 1.5F;  // until a panel's intro has ended and its buttons take presses
constexpr float kResult = 6;     // until the result panel has counted up its rows
constexpr int kMostReplays = 12;
constexpr int kMostLevelUps = 40;  // in one visit to a hub
constexpr int kMostMapPages = 10;
constexpr auto kArenaStop = "Chapter25";

/// The videos that come up by themselves on the way, as pop-ups of the hubs. A host with no videos shows none of them.
constexpr std::array kVideoOffers = {"PanelVideoGift/Card/Get"};

/// Watches what a pop-up offers for a video; what the video gives is shown in a window that the closers close.
void TakeVideoOffers(Playtest& game) {
    for (const char* offer : kVideoOffers) {
        if (TryTap(game, offer)) {
            game.RunFor(kSettle);
        }
    }
}

/// Watches the video of a button when the panel shows it, which it does only where the host has one to play.
bool TryWatch(Playtest& game, const std::string& button) {
    if (!TryTap(game, button)) {
        return false;
    }
    game.RunFor(kSettle);
    return true;
}

/// Taps the button once it is shown, closing what comes up over it. Something with no known closer that still covers
/// it after a while, as a pack offer may, goes by the back key.
void TapOn(Playtest& game, const std::string& path, float seconds = kLongestLoad) {
    int timesCovered = 0;
    for (float waited = 0; waited < seconds; waited += kSettle) {
        TakeVideoOffers(game);
        CloseOffers(game);
        if (TryTap(game, path)) {
            return;
        }
        timesCovered = IsShown(path) ? timesCovered + 1 : 0;
        if (timesCovered > 1) {
            PressBack(game);
            timesCovered = 0;
        }
        game.RunFor(kSettle);
    }
    throw std::runtime_error("could not tap " + path);
}

/// Waits for the panel to come up and settle, then taps the button.
void TapWhenShown(Playtest& game, const std::string& path, float seconds = kLongestLoad) {
    if (!game.RunUntil([&path] { return IsShown(path); }, seconds)) {
        throw std::runtime_error(path + " did not come up");
    }
    game.RunFor(1);
    TapOn(game, path);
}

/// The agreement, the comic and the day's pop-ups, up to the tank hub. A screen narrower than the comic's shows none.
void PassOpening(Playtest& game) {
    TapWhenShown(game, "UserAgreementPanel/Card/Accept");
    if (!game.RunUntil([] { return IsShown("comic/Skip") || IsShown("Middle/Start"); }, kLongestLoad)) {
        throw std::runtime_error("neither the comic nor the main menu came up");
    }
    if (IsShown("comic/Skip")) {
        TapWhenShown(game, "comic/Skip");
    }
    if (!game.RunUntil([] { return IsShown("Middle/Start"); }, kLongestLoad)) {
        throw std::runtime_error("the main menu did not come up");
    }
    game.RunFor(2);
    TapOn(game, "Middle/Start");
    if (!game.RunUntil([] { return IsShown("PanelSelectTank"); }, kLongestLoad)) {
        throw std::runtime_error("the main menu did not lead to the tank hub");
    }
    game.RunFor(2);
}

int Coins() {
    return LItemManager::Instance().CountOf(static_cast<int>(ItemEnum::Coin));
}

int LevelOf(RoleType type) {
    return GameDataSave::GetLevel(type, Data::self->RoleInUse(type));
}

bool IsDamaged(RoleType type) {
    const bool isTank = type == RoleType::T_Tank;
    const Data::SavePlayer& role =
        isTank ? Data::self->_savePlayers[Data::self->curPlayerI] : Data::self->_saveFollowC[Data::self->curFollowCI];
    return role.Hp < role.MaxHp;
}

/// One press of a hub's or an upgrade screen's button that costs coins. Answers whether it was paid for; a money
/// prompt means the coins fell short, and is closed, once its video for what is missing, if it has one, is watched.
/// A level that the game offers for a video is taken as well.
bool Spend(Playtest& game, const std::string& hub, const std::string& button) {
    const int before = Coins();
    if (!TryTap(game, hub + "/" + button)) {
        return false;
    }
    game.RunFor(1);
    if (IsShown("PanelRMBTips")) {
        TryWatch(game, "PanelRMBTips/Card/Choices/Video");
        if (IsShown("PanelRMBTips")) {
            PressBack(game);
        }
        game.RunFor(kSettle);
        return false;
    }
    return Coins() < before;
}

void Repair(Playtest& game, RoleType type, const std::string& hub) {
    if (!IsDamaged(type) || !TryTap(game, hub + "/Role/Side/Card/Buttons/Repair")) {
        return;
    }
    game.RunFor(1);
    const bool isRepaired =
        Spend(game, "PanelrepairTips", "Card/Repair") ||
        (TryWatch(game, "PanelrepairTips/Card/FreeCoins") && Spend(game, "PanelrepairTips", "Card/Repair"));
    if (!isRepaired && IsShown("PanelrepairTips")) {
        PressBack(game);
    }
    game.RunFor(kSettle);
}

/// Opens a hub's upgrade screen, raises the role once if the coins or a video allow, and goes back to the hub.
bool LevelUp(Playtest& game, RoleType type, const std::string& hub, const std::string& screen) {
    if (!TryTap(game, hub + "/Role/Side/Card/Buttons/Upgrade")) {
        return false;
    }
    game.RunFor(kSettle);
    const int before = LevelOf(type);
    Spend(game, screen, "Buttons/Upgrade");
    const bool isRaised = LevelOf(type) > before;
    PressBack(game);
    game.RunFor(kSettle);
    return isRaised;
}

/// In each hub: repair its role when it is damaged. In the tank hub, then raise the tank until it is a level ahead of
/// the plane, which catches up in its own hub. So the two are raised in turn while the coins allow.
void SpendInTankHub(Playtest& game) {
    TakeVideoOffers(game);
    CloseOffers(game);
    Repair(game, RoleType::T_Tank, "PanelSelectTank");
    for (int ups = 0; ups < kMostLevelUps && LevelOf(RoleType::T_Tank) <= LevelOf(RoleType::T_Plane); ++ups) {
        if (!LevelUp(game, RoleType::T_Tank, "PanelSelectTank", "PanelTankUpdate")) {
            return;
        }
    }
}

void SpendInPlaneHub(Playtest& game) {
    TakeVideoOffers(game);
    CloseOffers(game);
    Repair(game, RoleType::T_Plane, "PanelSelectPlane");
    for (int ups = 0; ups < kMostLevelUps && LevelOf(RoleType::T_Plane) < LevelOf(RoleType::T_Tank); ++ups) {
        if (!LevelUp(game, RoleType::T_Plane, "PanelSelectPlane", "PanelPlaneUpdate")) {
            return;
        }
    }
}

/// What the game asked the host for: money, and rewarded videos by place (those at a position below zero; the others
/// are interstitials, which pay nothing).
struct Asked {
    int paid = 0;
    std::map<std::string, int> watched;

    /// Adds the calls since it was last asked.
    void Take(Playtest& game) {
        const Json calls = game.TakeJavaCalls();
        for (const Json& call : calls.Items()) {
            const std::string& method = call["method"].AsString();
            if (method == "doCharge") {
                ++paid;
            } else if (method == "ShowWithCallbackName" && call["args"][0].AsInt() < 0) {
                ++watched[NameOf(static_cast<VideoPosition>(call["args"][0].AsInt()))];
            }
        }
    }

    int Watched() const {
        int count = 0;
        for (const auto& [place, times] : watched) {
            count += times;
        }
        return count;
    }

    Json WatchedByPlace() const {
        Json places = Json::MakeObject();
        for (const auto& [place, times] : watched) {
            places.Set(place, times);
        }
        return places;
    }

    /// Such as "  watched 免费升级 1, 关卡结算双倍奖励 1".
    std::string Told() const {
        std::string told;
        for (const auto& [place, times] : watched) {
            told += fmt::format("{}{} {}", told.empty() ? "  watched " : ", ", place, times);
        }
        return told;
    }
};

/// A broken role is offered a repair as the level starts. Without the coins for it the player goes as he is, which
/// the game allows: closing the offer starts the level all the same.
void AnswerRepairAtStart(Playtest& game) {
    game.RunFor(kSettle);
    if (IsShown("PanelGameRepair") && !Spend(game, "PanelGameRepair", "Card/Repair")) {
        TapOn(game, "PanelGameRepair/Card/Close");
    }
}

/// The arena of the daily boss is no stop on the way on: it is chosen on the map, a few pages past the last chapter.
void ChooseArenaOnMap(Playtest& game) {
    for (int page = 0; !TryTap(game, kArenaStop); ++page) {
        if (page == kMostMapPages) {
            throw std::runtime_error(std::string("the map shows no ") + kArenaStop);
        }
        TapOn(game, "PanelSelectChapter/Right");
        game.RunFor(0.5F);
    }
    game.RunFor(kSettle);
}

/// From a hub to the chapter's start, or to the arena's.
void GoToChapter(Playtest& game, bool isArena) {
    SpendInTankHub(game);
    TapOn(game, "PanelSelectTank/Way/Start");
    game.RunFor(kSettle);
    SpendInPlaneHub(game);
    TapOn(game, "PanelSelectPlane/Way/Start");
    game.RunFor(kSettle);
    if (isArena) {
        ChooseArenaOnMap(game);
    } else {
        TapOn(game, "PanelSelectChapter/Way/Start");
        game.RunFor(2);
    }
    TapOn(game, "Panellevelgoal/Start");
    AnswerRepairAtStart(game);
    if (!game.RunUntil(GamePanel::bePanelActive, kLongestLoad)) {
        throw std::runtime_error("the chapter did not load");
    }
}

/// Leaves the result panel by the button that takes nothing more, once a won chapter's pay is doubled by its video
/// where the host has one. The arena's win pays through its dial, which would play a video, and is taken as it stands.
void BackToHub(Playtest& game, bool isWon, bool isArena) {
    game.RunFor(kResult);
    if (!isWon) {
        TapOn(game, "PanelFail/WayOn/Next");
    } else {
        if (!isArena) {
            CloseOffers(game);
            TryWatch(game, "PanelSuccess/Double");
        }
        TapOn(game, isArena ? "PanelMultRewrd/Buttons/Sure" : "PanelSuccess/WayOn/Next");
    }
    if (!game.RunUntil([] { return IsShown("PanelSelectTank"); }, kLongestLoad)) {
        throw std::runtime_error("the result panel did not lead back to the tank hub");
    }
    game.RunFor(2);
}

/// One line of the table, on standard error and in the report, with the videos watched since the line before.
Json NoteChapter(int chapter, const Json& played, const Asked& asked) {
    const bool isWon = played["won"].AsBool();
    const int stars = Data::self->chapterStars[chapter];
    const int tank = LevelOf(RoleType::T_Tank);
    const int plane = LevelOf(RoleType::T_Plane);
    fmt::print(stderr, "chapter {:2}  {:4} s  {} stars  {} deaths  tank {:2}  plane {:2}  quiet {:3} s{}{}\n", chapter,
               played["seconds"].AsInt(), stars, played["deaths"].AsInt(), tank, plane, played["longest_quiet"].AsInt(),
               isWon ? "" : "  lost", asked.Told());
    return Json::MakeObject({{"chapter", chapter},
                             {"won", isWon},
                             {"seconds", played["seconds"]},
                             {"stars", stars},
                             {"deaths", played["deaths"]},
                             {"tank", tank},
                             {"plane", plane},
                             {"longest_quiet", played["longest_quiet"]},
                             {"stalls", played["stalls"]},
                             {"watched", asked.WatchedByPlace()}});
}

/// Plays on from the opening of a game that has just started, until it has won that many chapters, lost too often
/// or come to a chapter that cannot be played yet. The bot, or a newcomer, plays the chapters.
Json PlayOn(Playtest& game, int mostWins, Tactic::Style style) {
    PassOpening(game);
    int won = 0;
    int replays = 0;
    int stalls = 0;
    std::string stop = "won as many as asked";
    Json chapters = Json::MakeArray();
    Asked asked;
    while (won < mostWins && replays <= kMostReplays) {
        // The story's chapters come first; then the arena.
        const bool isArena = won == Data::self->BossLevel;
        GoToChapter(game, isArena);
        const int chapter = Data::self->selectChapterI;
        Bot bot(game, style);
        bot.Play();
        const Json played = bot.Report();
        stalls += played["stalls"].AsInt();
        const bool isWon = played["won"].AsBool();
        BackToHub(game, isWon, isArena);
        Asked leg;
        leg.Take(game);
        chapters.Add(NoteChapter(chapter, played, leg));
        asked.paid += leg.paid;
        for (const auto& [place, times] : leg.watched) {
            asked.watched[place] += times;
        }
        won += isWon ? 1 : 0;
        replays += isWon ? 0 : 1;
    }
    asked.Take(game);
    if (replays > kMostReplays) {
        stop = "too many replays";
    } else if (won == Data::ChapterMaxNum) {
        stop = "all chapters won";
    }
    return Json::MakeObject({{"won", won},
                             {"replays", replays},
                             {"chapters", chapters},
                             {"stopped", stop},
                             {"stalls", stalls},
                             {"paid", asked.paid},
                             {"watched", asked.WatchedByPlace()},
                             {"paid_or_watched", asked.paid + asked.Watched()}});
}

int TakeMostWins(Arguments& arguments) {
    return arguments.IntOption("--chapters", Data::ChapterMaxNum);
}

Tactic::Style TakeStyle(Arguments& arguments) {
    return arguments.Flag("--newcomer") ? Tactic::Style::Newcomer : Tactic::Style::Skilled;
}

Outcome PlayCampaign(Playtest& game, Arguments& arguments) {
    const ErrorLines errors;
    const int mostWins = TakeMostWins(arguments);
    const Tactic::Style style = TakeStyle(arguments);
    arguments.Finish();
    game.Launch();
    Json report = PlayOn(game, mostWins, style);
    errors.Report(report);
    const bool isFair = report["paid"].AsInt() == 0 && report["stalls"].AsInt() == 0;
    return {report, report["replays"].AsInt() <= kMostReplays && isFair && errors.Count() == 0};
}

const Mode kCampaign("campaign [--chapters N] [--newcomer]",
                     "from a fresh save, play on through the real menus, upgrading from earnings alone; the bot plays "
                     "the chapters, or a newcomer who holds D and J and does what the screen shows him",
                     PlayCampaign);

const Command kPlayOn("campaign [--chapters N] [--newcomer]",
                      "from the opening of a fresh game, play on through the menus as the campaign mode does",
                      [](Playtest& game, Arguments& arguments) {
                          const int mostWins = TakeMostWins(arguments);
                          return PlayOn(game, mostWins, TakeStyle(arguments));
                      });

}  // namespace
