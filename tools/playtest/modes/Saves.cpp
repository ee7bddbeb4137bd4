#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Random.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "playtest/Registry.h"
#include "state/Data.h"
#include "state/collection/CardDataManager.h"
#include "state/collection/DataBaseManager.h"
#include "state/collection/MyDataSup.h"
#include "state/collection/PartnerDataManager.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

// The saved game under fire: purchases, level-ups, payouts and card saves, one after another, with the state that a
// start would find fingerprinted after every frame. A run that is killed part-way must leave one of those states.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTanks = 6;
constexpr int kPlanes = 7;
constexpr int kStartingCoins = 30000;
constexpr int kStartingDiamonds = 600;
constexpr int kMostFramesAfterADeed = 3;
constexpr int kMostMinutesBetweenDeeds = 90;

/// FNV-1a: the same in every process and on every machine.
uint64_t Fingerprint(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

/// Every stored value and every record file, as the next start would read them.
std::string SavedState() {
    const std::string& folder = Files::DataFolder();
    std::set<std::string> records = {fmt::format("{}.bin", DataBaseManager::SaveCardListKey),
                                     fmt::format("{}.bin", DataBaseManager::SavePartnerKey)};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".bin") {
            records.insert(entry.path().filename().string());
        }
    }
    std::string state = Store::ExportXml();
    for (const std::string& name : records) {
        state += fmt::format("\n{}\n{}", name, Store::ReadFile(folder + "/" + name).value_or("(none)"));
    }
    return fmt::format("{:016x}", Fingerprint(state));
}

/// Sends SIGKILL to this process at a random moment in about as long as a frame that saves takes, as a crash would
/// come. A frame that writes a file waits for the disk, and takes far longer than one that does not.
void KillSoon(Clock::duration lastFrame) {
    constexpr Clock::duration kSavingFrame = std::chrono::milliseconds(3);
    // Not from Random: when it comes must not change what the game does before.
    std::random_device moments;
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int64_t>(
        0, std::chrono::duration_cast<std::chrono::microseconds>(std::max(lastFrame, kSavingFrame)).count())(moments));
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

/// On a busy machine the killer may wake only after the last frame. The run must not then close the store as a
/// finished one does, which would leave no journal to find and would make the kill no kill at all.
[[noreturn]] void AwaitKill() {
    while (true) {
        pause();
    }
}

/// Said straight to the output, so that what a killed run said last is there to read: after it, at most the frame that
/// was running when it died has been saved.
void SayFramesDone(int frames) {
    const std::string words = fmt::format("finished {} frames\n", frames);
    write(STDOUT_FILENO, words.data(), words.size());
}

/// One thing that a player does which spends, grants or saves, done through the game's own calls.
class Deeds {
public:
    explicit Deeds(uint64_t seed) : choices(seed) {}

    void DoOne() {
        WallClock::Set(DateTime::Now() + TimeSpan::FromSeconds(60.0 * choices.Int(0, kMostMinutesBetweenDeeds)));
        const RoleType type = choices.Int(0, 2) == 0 ? RoleType::T_Tank : RoleType::T_Plane;
        const int role = choices.Int(0, type == RoleType::T_Tank ? kTanks : kPlanes);
        switch (choices.Int(0, 6)) {
            case 0:
                Data::self->unLockGameRoleBuy(type, role, {}, {});
                break;
            case 1:
                Data::self->upLVGameRoleBuy(type, role, false, {}, {});
                break;
            case 2:
                CardDataManager::self()->GetCard();
                break;
            case 3:
                TakeCardReward();
                break;
            case 4:
                MyDataSup::SetGetPartner(Pick(PartnerDataManager::self()->basePartnerList).id);
                break;
            default:
                CollectPayout();
        }
    }

    int FramesAfter() { return choices.Int(1, kMostFramesAfterADeed + 1); }

private:
    template <class Row>
    const Row& Pick(const List<Row>& rows) {
        return rows[choices.Int(0, rows.Count())];
    }

    /// As the album pays for a card: both currencies, and the card marked paid, in one frame.
    void TakeCardReward() {
        const int card = MyDataSup::GetNotRewardCard();
        if (card == 0) {
            return;
        }
        for (const CardDataManager::CardRward& reward : MyDataSup::GetCardRewardData(card)) {
            LItemManager::Instance().AddItem(reward.rewardID, reward.rewardCount);
        }
        MyDataSup::SetGetCardReward(card);
    }

    /// As a partner pays when tapped: a minute's coins for each whole minute, and the clock started again.
    void CollectPayout() {
        const int partner = Pick(PartnerDataManager::self()->basePartnerList).id;
        if (!MyDataSup::IsGetThisPartenr(partner)) {
            return;
        }
        const int64_t minutes = MyDataSup::GetPartnerTimeReduce(partner).Ticks() / TimeSpan::kTicksPerMinute;
        const int64_t coins = std::min<int64_t>(minutes * MyDataSup::GetPartnerCoinInTime(partner),
                                                MyDataSup::GetPatnerCoinLimit(partner));
        LItemManager::Instance().AddItem(Constants::COIN, static_cast<int>(std::max<int64_t>(coins, 0)));
        MyDataSup::SetPartnerGetCoinTime(partner);
    }

    RandomSequence choices;
};

/// Runs the deeds for a number of frames. Each frame's saved state goes to `fingerprints`, when given, and the
/// process is killed inside frame `killAt`, when given.
class Run {
public:
    Run(Playtest& playtest, Arguments& arguments)
        : game(playtest),
          deeds(static_cast<uint64_t>(arguments.IntOption("--choices", 1))),
          frames(arguments.IntOption("--frames", 300)),
          killAt(arguments.IntOption("--kill-at", -1)) {
        if (const std::optional<std::string> path = arguments.Option("--fingerprints")) {
            fingerprints.open(*path, std::ios::app);
            fingerprints << SavedState() << "\n" << std::flush;
        }
    }

    /// A fresh save is given the money to buy with first.
    int Go(bool isFresh) {
        Frame([&] { game.Launch(); });
        if (isFresh) {
            Frame([&] {
                LItemManager::Instance().SetItemCount(Constants::COIN, kStartingCoins);
                LItemManager::Instance().SetItemCount(Constants::DIAMOND, kStartingDiamonds);
                game.RunFrame();
            });
        }
        while (frame < frames) {
            Frame([&] {
                deeds.DoOne();
                game.RunFrame();
            });
            for (int more = deeds.FramesAfter(); more > 0; --more) {
                Frame([&] { game.RunFrame(); });
            }
        }
        if (killAt >= 0 && killAt < frame) {
            AwaitKill();
        }
        return frame;
    }

private:
    /// Runs one frame and what comes before it.
    void Frame(const std::function<void()>& step) {
        if (frame == killAt) {
            KillSoon(lastFrame);
        }
        const Clock::time_point start = Clock::now();
        step();
        ++frame;
        if (killAt >= 0) {
            SayFramesDone(frame);
        }
        // Starting the game takes far longer than a frame.
        if (frame > 1) {
            lastFrame = Clock::now() - start;
        }
        if (fingerprints.is_open()) {
            fingerprints << SavedState() << "\n" << std::flush;
        }
    }

    Playtest& game;
    Deeds deeds;
    int frames;
    int killAt;
    int frame = 0;
    Clock::duration lastFrame = std::chrono::milliseconds(2);
    std::ofstream fingerprints;
};

Outcome Play(Playtest& game, Arguments& arguments) {
    const std::string found = SavedState();
    // The game keeps its card list from its first frame on.
    const bool isFresh = !Store::HasKey(DataBaseManager::SaveCardListKey);
    const std::optional<std::string> known = arguments.Option("--check");
    Run run(game, arguments);
    arguments.Finish();

    Json report = Json::MakeObject({{"found", found}});
    bool passed = true;
    if (known) {
        std::ifstream list(*known);
        std::set<std::string> states;
        for (std::string line; std::getline(list, line);) {
            states.insert(line);
        }
        passed = states.contains(found);
        report.Set("known", passed);
    }
    report.Set("frames", run.Go(isFresh));
    return {report, passed};
}

const Mode kSaves("saves [--choices N] [--frames N] [--fingerprints FILE] [--kill-at FRAME] [--check FILE]",
                  "buy, raise levels, collect payouts and save cards for some frames; --fingerprints "
                  "adds what a start "
                  "would find after each frame to FILE, --kill-at kills the process near that frame and says how many "
                  "have finished after each, and --check "
                  "fails unless what this start found is in FILE",
                  Play);

}  // namespace
