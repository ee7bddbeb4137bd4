/*
 * Gives a script a hand on what surrounds the game: stored values, the wall clock, messages and
 * calls to and from Java, the log and the requests to quit. Writing a value or setting the clock
 * runs no frame here, while sending a message runs one, so that the game has gone on before the
 * next command.
 */
#include "engine/platform/Java.h"
#include "engine/platform/Store.h"
#include "playtest/Registry.h"

namespace {

Json ReadStore(Playtest&, Arguments& arguments) {
    const std::optional<Store::Value> value = Store::Find(arguments.Word("KEY"));
    // The visit makes Json of whichever type is held. A missing key gives null, which is also what
    // a key reads as after null is put there.
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void WriteStore(Playtest&, Arguments& arguments) {
    const std::string key = arguments.Word("KEY");
    const Json value = arguments.Value("the value");
    // The kind of JSON picks the stored type. Integers are tested before numbers in general, as
    // they are numbers too: 3 is stored as an int and 2.5 as a float.
    if (value.IsNull()) {
        Store::DeleteKey(key);
    } else if (value.IsInteger()) {
        Store::SetInt(key, value.AsInt());
    } else if (value.IsNumber()) {
        Store::SetFloat(key, value.AsFloat());
    } else {
        Store::SetString(key, value.AsString());
    }
}

Json Clock(Playtest&, Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        WallClock::Set(arguments.Time("TIME"));
    }
    // Read after any change, so setting the clock answers with the new time.
    return DateTime::Now().ToString("yyyy-MM-ddTHH:mm:ss");
}

void Hold(Playtest&, Arguments& arguments) {
    // Taken before the method's name, and turned round below because Java::Hold wants to know
    // whether to hold.
    const bool off = arguments.Flag("off");
    Java::Hold(arguments.Word("METHOD"), !off);
}

void Send(Playtest& game, Arguments& arguments) {
    const std::string object = arguments.Word("OBJECT");
    const std::string operation = arguments.Word("OPERATION");
    // The text is read last, once the two words before it are gone.
    Java::Send(object, operation, arguments.Text());
    game.RunFrame();
}

const Command kStore("store KEY", "a plain stored value; null when absent", ReadStore);
const Command kPut("put KEY JSON", "store a plain value; null deletes it", WriteStore);
const Command kClock("clock [TIME]", "read or set the wall clock", Clock);
const Command kHold("hold METHOD [off]", "keep the host from answering that Java call", Hold);
const Command kSend("send OBJECT OPERATION TEXT", "deliver a Java message", Send);
const Command kJava("java [--keep]", "the Java calls since last asked; with --keep they are given again next time",
                    [](Playtest& game, Arguments& arguments) { return game.TakeJavaCalls(!arguments.Flag("--keep")); });
const Command kLog("log [--errors] [--keep]",
                   "the log lines since last asked, or only those at error level; with --keep they are given again "
                   "next time",
                   [](Playtest& game, Arguments& arguments) {
                       const bool errorsOnly = arguments.Flag("--errors");
                       return game.TakeLogLines(!arguments.Flag("--keep"), errorsOnly);
                   });
const Command kQuits("quits", "how often the game has asked to quit",
                     [](Playtest& game, Arguments&) { return game.QuitRequests(); });

}  // namespace
