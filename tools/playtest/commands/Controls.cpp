/*
 * Turns script commands into pointer, key, text and window events for the game. The handlers take
 * their words from one Arguments object, so the order of the Take calls must match the order of
 * words in the usage lines at the end, where each command is tied to its handler.
 */
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "playtest/Registry.h"

// Each of these runs a frame after each change, so that the game has seen it when the next command runs.
namespace {

// Braces evaluate from left to right, so X is taken before Y.
Vec2 TakePoint(Arguments& arguments) {
    return {arguments.Number("X"), arguments.Number("Y")};
}

int TakeFinger(Arguments& arguments) {
    return arguments.IntOption("--finger", 0);
}

// Throws on a word that is neither choice, so that a misspelt "on" is not taken for off.
bool TakeSwitch(Arguments& arguments, std::string_view on, std::string_view off) {
    const std::string choices = fmt::format("{} or {}", on, off);
    const std::string word = arguments.Word(choices);
    if (word != on && word != off) {
        throw std::invalid_argument(fmt::format("expected {}, not {}", choices, word));
    }
    return word == on;
}

void Press(Playtest& game, Arguments& arguments) {
    // Taken in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first, and both readers work on the same Arguments.
    const int finger = TakeFinger(arguments);
    Input::InjectPress(TakePoint(arguments), finger);
    game.RunFrame();
}

void Move(Playtest& game, Arguments& arguments) {
    const int finger = TakeFinger(arguments);
    Input::InjectMove(TakePoint(arguments), finger);
    game.RunFrame();
}

void Release(Playtest& game, Arguments& arguments) {
    Input::InjectRelease(TakeFinger(arguments));
    game.RunFrame();
}

void UseKey(Playtest& game, Arguments& arguments) {
    const std::string name = arguments.Word("NAME");
    const std::optional<Key> key = KeyFromName(name);
    if (!key) {
        throw std::invalid_argument("there is no key " + name);
    }
    // A bare name presses and releases the key with a frame between, so that the game gets a frame
    // with the key down. The frame at the end then shows it the release, or the single change
    // asked for.
    if (arguments.IsEmpty()) {
        Input::InjectKey(*key, true);
        game.RunFrame();
        Input::InjectKey(*key, false);
    } else {
        Input::InjectKey(*key, TakeSwitch(arguments, "down", "up"));
    }
    game.RunFrame();
}

void Type(Playtest& game, Arguments& arguments) {
    Input::InjectText(arguments.Text());
    game.RunFrame();
}

void Focus(Playtest& game, Arguments& arguments) {
    const bool on = TakeSwitch(arguments, "on", "off");
    if (!on) {
        // The release goes in before the notice of lost focus, and the game meets both in the same
        // frame.
        Input::InjectReleaseAll();
    }
    World::NotifyFocus(on);
    game.RunFrame();
}

void Pause(Playtest& game, Arguments& arguments) {
    World::NotifyPause(TakeSwitch(arguments, "on", "off"));
    game.RunFrame();
}

const Command kPress("press X Y [--finger N]", "put the pointer down, in pixels from the bottom left", Press);
const Command kMove("move X Y [--finger N]", "move the pointer", Move);
const Command kRelease("release [--finger N]", "lift the pointer", Release);
const Command kKey("key NAME [down|up]", "press and release a key, or only one of the two; back is a key", UseKey);
const Command kType("type TEXT", "type into the field that has the focus", Type);
const Command kFocus("focus on|off", "give or take the window's focus", Focus);
const Command kPause("pause on|off", "tell the game that its window is minimised, or restored", Pause);

}  // namespace
