/*
 * Turns written tunes and speech into timed notes. Both readers split the text at spaces and walk
 * the words with a running clock. A tune's clock moves one step per word, while a speech's moves
 * by the length of each syllable and a gap. Pitches come from note names in a tune, and from
 * letters and end marks in speech.
 */
#include "engine/audio/synth/Notation.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

std::vector<std::string> Words(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty pieces are dropped, so several spaces in a row count as one, and callers may take
        // the front and back of a word.
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

int SemitonesAboveA4(const std::string& name) {
    // A letter's place here is its distance in semitones above C, with the underscores holding the
    // places of the sharps.
    constexpr std::string_view kOctave = "C_D_EF_G_A_B";
    const size_t letter = kOctave.find(name.front());
    const bool isSharp = name.size() == 3 && name[1] == '#';
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    const bool hasOctave = std::isdigit(static_cast<unsigned char>(name.back()));
    if (letter == std::string_view::npos || !hasOctave || !(name.size() == 2 || isSharp || isFlat)) {
        throw std::invalid_argument("\"" + name + "\" is not a note such as C5, F#4 or Bb3");
    }
    const int fromA = static_cast<int>(letter) - static_cast<int>(kOctave.find('A'));
    // Octaves change at C, not at A: C5 is 12 + 0 - 9 = 3 and F#4 is 0 + 5 - 9 + 1 = -3.
    return 12 * (name.back() - '4') + fromA + isSharp - isFlat;
}

Vowel VowelOf(char letter) {
    switch (letter) {
        case 'a':
            return {800, 1250};
        case 'e':
            return {520, 1900};
        case 'o':
            return {500, 850};
        case 'u':
        case 'w':
            return {330, 750};
        // Of the letters ReadSyllable looks for, i and y end up here.
        default:
            return {300, 2300};
    }
}

// Gives seconds of noise: long for hissed consonants, a short burst for struck ones, and none for
// other letters such as m or a vowel.
float HissOf(char firstLetter) {
    constexpr std::string_view kHissed = "sfhzc";
    constexpr std::string_view kStruck = "ptkbdgj";
    if (kHissed.find(firstLetter) != std::string_view::npos) {
        return 0.04f;
    }
    return kStruck.find(firstLetter) != std::string_view::npos ? 0.012f : 0;
}

SoundNote ReadSyllable(const std::string& word, float step) {
    constexpr const char* kVowels = "aeiouyw";
    if (word.find_first_of(kVowels) == std::string::npos) {
        throw std::invalid_argument("the syllable \"" + word + "\" has no vowel");
    }
    // Speech wanders about its pitch; the letters decide where to, so a line always sounds the same.
    constexpr float kWanderings[] = {0, 2, -2, 3, -1};
    // "ha" sums to 104 + 97 = 201, and 201 % 5 = 1 picks 2 semitones.
    const unsigned letterSum = std::accumulate(word.begin(), word.end(), 0u);
    SoundNote note{
        .length = step * (1 + 1.5f * std::ranges::count(word, '~')),
        .semitones = kWanderings[letterSum % std::size(kWanderings)],
        .bend = -1,
        .firstVowel = VowelOf(word[word.find_first_of(kVowels)]),
        .lastVowel = VowelOf(word[word.find_last_of(kVowels)]),
        .hiss = HissOf(word.front()),
    };
    // Only the last character counts as an end mark. "!" replaces the wandering pitch, while "?"
    // and "." keep it and change the bend; all three add a step of length. A comma leaves the note
    // alone, as ReadSpeech turns it into a pause.
    switch (word.back()) {
        case '!':
            note.semitones = 6;
            note.bend = -3;
            break;
        case '?':
            note.bend = 8;
            break;
        case '.':
            note.bend = -8;
            break;
        default:
            return note;
    }
    note.length += step;
    return note;
}

}  // namespace

std::vector<SoundNote> Notation::ReadTune(const std::string& text, float step, float length) {
    std::vector<SoundNote> notes;
    // Index of the first note of the latest word, so that "-" lengthens a whole chord.
    size_t firstHeld = 0;
    float time = 0;
    for (const std::string& word : Words(text, ' ')) {
        if (word == "-") {
            std::for_each(notes.begin() + firstHeld, notes.end(), [&](SoundNote& note) { note.length += step; });
        } else {
            firstHeld = notes.size();
            // A rest yields no names, and since `firstHeld` has already moved to the end, a "-"
            // after it lengthens nothing.
            for (const std::string& name : Words(word == "." ? "" : word, '+')) {
                const float semitones = SemitonesAboveA4(name);
                notes.push_back({.start = time, .length = length, .semitones = semitones});
            }
        }
        time += step;
    }
    return notes;
}

std::vector<SoundNote> Notation::ReadSpeech(const std::string& text, float step) {
    std::vector<SoundNote> notes;
    float time = 0;
    for (const std::string& word : Words(text, ' ')) {
        SoundNote& note = notes.emplace_back(ReadSyllable(word, step));
        note.start = time;
        // With a step of 0.16, "ha ha, ha" starts its syllables at 0, 0.18 and 0.5 seconds.
        time += note.length + (word.back() == ',' ? step : step / 8);
    }
    return notes;
}
