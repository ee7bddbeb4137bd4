/*
 * Turns the command's options into a list of takes, each an angle and a moment of an animator
 * state, and photographs the template once for each. The takes fix the grid of the Sheet, which
 * also sets the screen to the size of one tile. Parameters are set and the wait is run before
 * posing. The subject is then posed for each take twice, first to fit it and then to picture it,
 * and the tiles are saved as one PNG.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "playtest/Registry.h"
#include "playtest/Studio.h"

namespace {

constexpr ViewAngle kSheetAngles[] = {{0, 10}, {45, 14}, {90, 14}, {150, 20}, {300, 10}, {90, 70}};

/// One tile of the picture.
struct Take {
    ViewAngle angle;
    float time = 0;  // in the state, normalised
};

std::vector<Take> ReadTakes(Arguments& arguments) {
    Take take;
    take.angle.yaw = arguments.NumberOption("--yaw", take.angle.yaw);
    take.angle.pitch = arguments.NumberOption("--pitch", take.angle.pitch);
    take.angle.zoom = arguments.NumberOption("--zoom", take.angle.zoom);
    take.time = arguments.NumberOption("--time", take.time);
    const int frames = arguments.IntOption("--frames", 1);
    // Without a take, Sheet would get zero columns and divide by them.
    if (take.angle.zoom <= 0 || frames < 1) {
        throw std::invalid_argument("--zoom and --frames must be above 0");
    }

    std::vector<Take> takes;
    // The sheet takes only its angles from the table; zoom and time still come from the options,
    // while --yaw, --pitch and --frames change nothing here.
    if (arguments.Flag("--sheet")) {
        for (const ViewAngle& angle : kSheetAngles) {
            takes.push_back({{angle.yaw, angle.pitch, take.angle.zoom}, take.time});
        }
        return takes;
    }
    for (int frame = 0; frame < frames; ++frame) {
        // Spreads the frames evenly from --time to the end of the state: --time 0.2 with --frames
        // 5 gives 0.2, 0.4, 0.6, 0.8 and 1, and Pose then holds the last at 0.999.
        takes.push_back({take.angle, Lerp(take.time, 1, InverseLerp(0, frames - 1, frame))});
    }
    return takes;
}

Animator& AnimatorOf(const Object& subject) {
    const Ref<Animator> animator = subject.GetInChildren<Animator>();
    if (!animator) {
        throw std::runtime_error("the template has no animator");
    }
    return *animator;
}

void SetParameter(const Object& subject, const std::string& assignment) {
    Arguments parts(Split(assignment, "="));
    const std::string name = parts.Word("the parameter");
    AnimatorOf(subject).SetFloat(name, parts.Number("the value after " + name + "="));
}

/// With no state named, the subject stays as it is.
void Pose(const Object& subject, const std::optional<std::string>& state, float time) {
    if (!state) {
        return;
    }
    Animator& animator = AnimatorOf(subject);
    if (!animator.HasState(*state)) {
        throw std::runtime_error("the animator has no state " + *state);
    }
    // At its very end a state would already hand over to its next.
    constexpr float kLastMoment = 0.999f;
    animator.Play(*state, std::min(time, kLastMoment));
    // A step of no time leaves the state at the moment asked for.
    animator.Step(0);
}

/// A picture of the screen's size, filled tile by tile.
class Sheet {
public:
    // The grid is as near to square as fits: 6 tiles give 3 columns and 2 rows, and 5 give the
    // same with the last cell unfilled. The picture takes the full screen size before SetMode
    // shrinks the screen to one tile.
    explicit Sheet(int tiles)
        : columns(ToInt(std::ceil(std::sqrt(tiles)))), picture(Screen::Width(), Screen::Height()) {
        const int rows = (tiles + columns - 1) / columns;
        Screen::SetMode({picture.width / columns, picture.height / rows});
    }

    // Fills row by row: in 3 columns, the tile with count 4 goes to column 1, row 1. Places are
    // worked out from the tile's own size, so all tiles must share the size that the constructor
    // set.
    void Add(const Bitmap& tile) {
        const int left = count % columns * tile.width;
        const int top = count / columns * tile.height;
        for (int y = 0; y < tile.height; ++y) {
            std::copy_n(&tile.At(0, y), tile.width, &picture.At(left, top + y));
        }
        ++count;
    }

    const Bitmap& Picture() const { return picture; }

private:
    int columns;
    int count = 0;
    Bitmap picture;
};

Outcome ViewTemplate(Playtest& game, Arguments& arguments) {
    const std::vector<Take> takes = ReadTakes(arguments);
    const std::optional<std::string> state = arguments.Option("--state");
    const float wait = arguments.NumberOption("--wait", 0);
    std::vector<std::string> assignments;
    // Each call has to use up one --set, so that the option can be repeated and the loop ends.
    while (const std::optional<std::string> assignment = arguments.Option("--set")) {
        assignments.push_back(*assignment);
    }
    const std::string name = arguments.Word("TEMPLATE");
    const std::string path = arguments.Word("FILE");
    arguments.Finish();

    Sheet sheet(static_cast<int>(takes.size()));
    Studio studio(game, name);
    for (const std::string& assignment : assignments) {
        SetParameter(studio.Subject(), assignment);
    }
    game.RunFor(wait);
    // All poses are fitted before the first picture; in a single loop, the first tile would be
    // taken before the later poses had been seen.
    for (const Take& take : takes) {
        Pose(studio.Subject(), state, take.time);
        studio.FitPose();
    }
    for (const Take& take : takes) {
        Pose(studio.Subject(), state, take.time);
        sheet.Add(studio.TakePicture(take.angle));
    }
    sheet.Picture().SavePng(path);
    return {Json::MakeObject({{"pictures", 1}})};
}

const Mode kView(
    "view TEMPLATE FILE [--yaw 70] [--pitch 14] [--zoom 1] [--sheet] [--state NAME [--time 0..1] [--frames N]] "
    "[--set PARAMETER=VALUE] [--wait SECONDS]",
    "a framed PNG of a model, an effect or a panel; --sheet shows six angles, --frames N moments of the state",
    ViewTemplate);

}  // namespace
