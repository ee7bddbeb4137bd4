/*
 * Runs each chosen target on its real inputs and then on mutants of them, and collects what goes
 * wrong. A Campaign keeps a corpus: the Mutator makes a child from one entry, the target tries it,
 * and a child that was taken without a problem joins the corpus. The input being tried and its
 * start time are shared through atomics, from which the signal handlers and the Watchdog thread
 * can write it to a file when the process crashes or hangs. So handlers, watchdog and silence must
 * be set up before the first input runs.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Faults.h"
#include "engine/platform/Files.h"
#include "engine/platform/QuietStandardError.h"
#include "playtest/Registry.h"
#include "playtest/fuzz/Fuzz.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSlowestInput = 10;  // seconds; an input that takes longer is taken to run without end
constexpr std::size_t kLongestInput = 1 << 20;
constexpr std::size_t kLargestCorpus = 5000;
constexpr std::size_t kMostKept = 20;  // inputs kept for distinct findings, per target
/// What one input of at most kLongestInput may add to the peak. The loaders' caches keep what every mutant brings, so
/// the peak itself grows through a run.
constexpr long kMostMemoryKib = 1L << 20;

/// Tokens that break parsers of text: brackets, separators, numbers at the limits of their types, odd characters.
const std::vector<std::string> kSharedWords = {"{",
                                               "}",
                                               "[",
                                               "]",
                                               "\"",
                                               ",",
                                               ":",
                                               "_",
                                               "|",
                                               "&",
                                               "=",
                                               "0",
                                               "-1",
                                               "1",
                                               "2147483647",
                                               "2147483648",
                                               "-2147483649",
                                               "9223372036854775808",
                                               "1e400",
                                               "-0",
                                               "0.5",
                                               "NaN",
                                               "null",
                                               "true",
                                               "\\u0000",
                                               "\\ud800",
                                               "\xff",
                                               "\xe4\xbd\xa0",
                                               "\n",
                                               " ",
                                               "<",
                                               ">",
                                               "</",
                                               "/>",
                                               "$",
                                               "${",
                                               "'",
                                               "(",
                                               ")",
                                               "?",
                                               "..",
                                               "/",
                                               "%"};

/// What the signal handlers and the watchdog know of the input being tried.
std::atomic<const std::string*> currentInput{nullptr};
// Clock ticks at which the current input began; 0 means that none is running, and the watchdog
// then has nothing to time.
std::atomic<Clock::rep> currentStart{0};
// Fixed memory, so that the crash handler need not allocate.
char crashPath[4096];
/// Mutants make the game log errors by the million, so its standard error goes nowhere while they run; the fuzzer
/// itself writes here.
int saidTo = STDERR_FILENO;

void Say(const char* text) {
    [[maybe_unused]] const ssize_t written = write(saidTo, text, strlen(text));
}

/// Ends when it goes out of scope; `Say` still reaches the console meanwhile.
class Silence {
public:
    Silence() { saidTo = quiet.Original(); }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() { saidTo = STDERR_FILENO; }

private:
    QuietStandardError quiet;
};

/// Only calls that are safe in a signal handler.
void WriteCurrent(const char* path) {
    const std::string* input = currentInput.load();
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input && file >= 0) {
        [[maybe_unused]] const ssize_t written = write(file, input->data(), input->size());
    }
    if (file >= 0) {
        close(file);
    }
}

void OnCrash(int signalNumber) {
    WriteCurrent(crashPath);
    Say("fuzz: an input crashed the program; it is kept in ");
    Say(crashPath);
    Say("\n");
    // The signal is blocked while its handler runs, so the raised one arrives on return, meets the
    // default action and ends the process with the signal that it had.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

/// Keeps the input that crashes, also when it overflows the stack.
void CatchCrashes(const std::string& path) {
    // copy adds no terminator; leaving out the last of the 4096 bytes, which starts as zero, keeps
    // the path terminated. A path above 4095 bytes is cut.
    path.copy(crashPath, sizeof crashPath - 1);
    // A handler cannot run on a stack that has overflowed, so it gets 64 KiB of its own; static,
    // because it is used after this function returns. The setting holds for the calling thread, so
    // this must be called on the one that runs the inputs.
    static std::vector<char> alternateStack(1 << 16);
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_ONSTACK;
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(signalNumber, &action, nullptr);
    }
}

/// Ends the process when one input takes too long, and keeps that input.
class Watchdog {
public:
    explicit Watchdog(std::string path) : path(std::move(path)), thread([this] { Watch(); }) {}
    ~Watchdog() {
        stopped = true;
        thread.join();
    }

private:
    void Watch() const {
        while (!stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const Clock::rep start = currentStart.load();
            if (start != 0 && Clock::now().time_since_epoch().count() - start > Limit()) {
                WriteCurrent(path.c_str());
                Say(fmt::format("fuzz: an input ran for more than {} s; it is kept in {}\n", kSlowestInput, path)
                        .c_str());
                // The thread that runs the input is still inside it and cannot be unwound, so the
                // process ends here without destructors or exit handlers.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    static Clock::rep Limit() {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSlowestInput)).count();
    }

    std::string path;
    std::atomic<bool> stopped = false;
    // Declared last: the thread starts at once and reads path and stopped, which must exist by
    // then.
    std::thread thread;
};

// The highest resident size since the process began, which never falls; Linux gives it in KiB.
long PeakMemoryKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Changes texts a few bytes at a time, or by pieces of other inputs.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> targetWords) : random(seed), words(std::move(targetWords)) {
        words.insert(words.end(), kSharedWords.begin(), kSharedWords.end());
    }

    // Takes text by value, since the corpus entry it comes from must stay as it was. One to four
    // steps pile up on it, and the cut to 1 MiB comes after the last, so the text can be longer in
    // between.
    std::string Mutate(std::string text, const std::vector<std::string>& corpus) {
        const std::size_t steps = 1 + Below(4);
        for (std::size_t step = 0; step < steps; ++step) {
            Step(text, corpus);
        }
        text.resize(std::min(text.size(), kLongestInput));
        return text;
    }

    // A number from 0 to count - 1, or 0 for a count of 0, where the remainder would divide by
    // zero. Callers that index with it must see to it that the list is not empty.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : random() % count; }

private:
    void Step(std::string& text, const std::vector<std::string>& corpus) {
        const std::size_t at = Below(text.size() + 1);
        // Eight equal draws: words have two of them, and the last, 7, cuts the text off at the
        // place.
        switch (Below(8)) {
            case 0:
                Flip(text);
                break;
            case 1:
                text.insert(at, 1, static_cast<char>(random()));
                break;
            case 2:
                text.erase(at, 1 + Below(16));
                break;
            case 3:
            case 4:
                text.insert(at, words[Below(words.size())]);
                break;
            case 5:
                text.insert(at, Repeated(Piece(text)));
                break;
            case 6:
                text.insert(at, Piece(corpus[Below(corpus.size())]));
                break;
            default:
                text.resize(at);
        }
    }

    void Flip(std::string& text) {
        if (!text.empty()) {
            // Changes one bit: the mask 1 << 5 turns 'a' (0x61) into 'A' (0x41).
            text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
        }
    }

    std::string Piece(const std::string& text) {
        // With 10 bytes and a start of 8, two are left, so the length is 1 or 2; at most it is 64.
        // An empty text gives an empty piece.
        const std::size_t from = Below(text.size());
        return text.substr(from, 1 + Below(std::min<std::size_t>(64, text.size() - from)));
    }

    /// Mostly once, sometimes enough to nest deeply or to grow large.
    std::string Repeated(const std::string& piece) {
        const std::size_t times = std::array<std::size_t, 5>{1, 2, 16, 4096, 65536}[Below(5)];
        std::string repeated;
        // The size is checked before each copy, so a 64-byte piece stops after 16384 copies, at 1
        // MiB, though 65536 were drawn.
        for (std::size_t i = 0; i < times && repeated.size() < kLongestInput; ++i) {
            repeated += piece;
        }
        return repeated;
    }

    std::mt19937_64 random;
    std::vector<std::string> words;
};

/// The run of one target, and what it found.
class Campaign {
public:
    Campaign(const FuzzTarget& target, std::filesystem::path keep, std::uint64_t seed)
        : target(target), keep(std::move(keep)), mutator(seed, target.words) {}

    std::vector<std::string> Seeds(Playtest& game) const {
        std::vector<std::string> seeds = target.seeds(game);
        // The corpus must hold something: Run draws an entry by index, and with none there would
        // be nothing at index 0. A single empty text will do.
        if (seeds.empty()) {
            seeds.emplace_back();
        }
        return seeds;
    }

    Json Run(Playtest& game, double seconds) {
        // The time starts before the seeds are made, so making and trying them counts against
        // seconds. Every seed is tried even if that uses up the time, and no mutants follow then.
        const Clock::time_point start = Clock::now();
        std::vector<std::string> corpus = Seeds(game);
        const std::size_t seedCount = corpus.size();
        for (std::size_t i = 0; i < seedCount; ++i) {
            Try(game, std::string(corpus[i]));
        }
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            std::string child = mutator.Mutate(corpus[mutator.Below(corpus.size())], corpus);
            if (Try(game, child) && corpus.size() < kLargestCorpus) {
                corpus.push_back(std::move(child));
            }
        }
        return Json::MakeObject({{"target", target.name},
                                 {"seeds", static_cast<int>(seedCount)},
                                 {"inputs", tried},
                                 {"taken", taken},
                                 {"seconds", std::chrono::duration<double>(Clock::now() - start).count()},
                                 {"findings", findings}});
    }

    bool Passed() const { return findings.Count() == 0; }

    /// The shortest input, by cutting pieces out, that still meets a problem of the same kind.
    Json Minimize(Playtest& game, std::string input) {
        // With no problem to begin with, the piece size is 0, no cutting is done, and the input
        // comes back as it was.
        const std::optional<std::string> first = Problem(game, input);
        const std::string kind = KindOf(first.value_or(""));
        // Tries ever smaller cuts: an input of 8 bytes loses pieces of 4, then 2, then 1, and 1 /
        // 2 = 0 ends the loop.
        for (std::size_t piece = first ? std::max<std::size_t>(input.size() / 2, 1) : 0; piece >= 1; piece /= 2) {
            for (std::size_t at = 0; at < input.size();) {
                std::string shorter = input;
                shorter.erase(at, piece);
                const std::optional<std::string> problem = Problem(game, shorter);
                if (problem && KindOf(*problem) == kind) {
                    // The position stays, since the bytes after the cut have moved up to it; it
                    // advances only past a piece that is needed.
                    input = std::move(shorter);
                } else {
                    at += piece;
                }
            }
        }
        return Json::MakeObject(
            {{"input", input}, {"problem", first ? Problem(game, input).value_or("none") : "none"}});
    }

private:
    /// The words before the first colon say what went wrong, those after it with what.
    static std::string KindOf(std::string_view problem) {
        // A problem such as "3 faults: [...]" has the kind "3 faults", so the count belongs to it.
        // Without a colon, find gives npos and the whole text is the kind.
        return std::string(problem.substr(0, std::min(problem.find(':'), problem.size())));
    }

    /// What went wrong with the input, if anything; and whether it was taken.
    std::optional<std::string> Problem(Playtest& game, const std::string& input, bool* isTaken = nullptr) {
        const int faults = Faults::Count();
        const long peakKib = PeakMemoryKib();
        std::optional<std::string> problem;
        // Set before the clock starts and cleared after it stops, so a running clock goes with an
        // input. The pointer is to the caller's string, which outlives the call.
        currentInput = &input;
        currentStart = Clock::now().time_since_epoch().count();
        try {
            const bool taken = target.run(game, input);
            if (isTaken) {
                *isTaken = taken;
            }
        } catch (const std::exception& error) {
            problem = error.what();
        }
        currentStart = 0;
        currentInput = nullptr;
        if (Faults::Count() != faults) {
            problem = fmt::format("{} faults: {}", Faults::Count() - faults, game.TakeLogLines().Dump());
        }
        if (PeakMemoryKib() - peakKib > kMostMemoryKib && !problem) {
            problem = fmt::format("one input took more than {} MiB", kMostMemoryKib >> 10);
        }
        // Emptied after each input, so that one input's log lines and calls do not pile up or show
        // up in the report on a later one.
        game.TakeLogLines();
        game.TakeJavaCalls();
        return problem;
    }

    bool Try(Playtest& game, const std::string& input) {
        bool isTaken = false;
        const std::optional<std::string> problem = Problem(game, input, &isTaken);
        ++tried;
        taken += isTaken ? 1 : 0;
        if (problem) {
            Keep(input, *problem);
        }
        return isTaken && !problem;
    }

    void Keep(const std::string& input, const std::string& problem) {
        // Findings are told apart by the whole text, so the same text counts once. The set goes on
        // growing after 20, but nothing more is written.
        if (!problems.insert(problem).second || problems.size() > kMostKept) {
            return;
        }
        const std::filesystem::path file = keep / fmt::format("fuzz-{}-{}", target.name, problems.size());
        std::ofstream(file, std::ios::binary) << input;
        findings.Add(Json::MakeObject({{"problem", problem}, {"input", file.string()}}));
    }

    const FuzzTarget& target;
    std::filesystem::path keep;
    Mutator mutator;
    int tried = 0;
    int taken = 0;
    std::set<std::string> problems;
    Json findings = Json::MakeArray();
};

// The map is ordered by name, so "all" gives the targets in that order. The result is never empty,
// which the use of front() in Fuzz relies on.
std::vector<const FuzzTarget*> Chosen(const std::string& name) {
    std::vector<const FuzzTarget*> chosen;
    for (const auto& [targetName, target] : FuzzTarget::All()) {
        if (name == "all" || name == targetName) {
            chosen.push_back(target);
        }
    }
    if (chosen.empty()) {
        throw std::invalid_argument(fmt::format("there is no fuzz target \"{}\"", name));
    }
    return chosen;
}

Outcome Fuzz(Playtest& game, Arguments& arguments) {
    const double seconds = arguments.NumberOption("--seconds", 5);
    const auto seed = static_cast<std::uint64_t>(arguments.IntOption("--seed", 1));
    const std::filesystem::path keep = arguments.Option("--keep").value_or(".");
    const std::optional<std::string> minimized = arguments.Option("--minimize");
    const std::string name = arguments.Word("a fuzz target, or all");
    arguments.Finish();
    std::filesystem::create_directories(keep);
    CatchCrashes((keep / "fuzz-crash").string());
    const Watchdog watchdog((keep / "fuzz-hang").string());
    const Silence silence;
    if (minimized) {
        Campaign campaign(*Chosen(name).front(), keep, seed);
        // The texts are not used, but making them can set up the target: the java one launches the
        // game and finds its handlers there, and without them it would refuse each input.
        campaign.Seeds(game);
        return {campaign.Minimize(game, Files::Read(*minimized).value()), true};
    }
    Json runs = Json::MakeArray();
    bool passed = true;
    for (const FuzzTarget* target : Chosen(name)) {
        Campaign campaign(*target, keep, seed);
        runs.Add(campaign.Run(game, seconds));
        passed = passed && campaign.Passed();
    }
    return {Json::MakeObject({{"runs", runs}}), passed};
}

const Mode kFuzz("fuzz TARGET|all [--seconds 5] [--seed 1] [--keep DIR] [--minimize FILE]",
                 "feeds each reader of outside text its real inputs, then mutants of them for SECONDS; keeps the "
                 "inputs that crash, hang, throw or give a wrong result in DIR; or cuts a kept input down",
                 Fuzz);

}  // namespace
