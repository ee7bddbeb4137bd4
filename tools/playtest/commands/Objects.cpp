/*
 * Loads scenes, places copies of templates, and looks up or moves objects for a script. Paths join
 * the commands: the one that spawn gives back can be handed to those that take a PATH. Spawning
 * and moving run no frame here, so the game goes on from the change in the next frame that is run.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "playtest/Registry.h"
#include "playtest/Target.h"

namespace {

Json LoadScene(Playtest& game, Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        game.LoadScene(arguments.Word("NAME"));
    }
    return Scenes::Current();
}

Vec3 TakePosition(Arguments& arguments) {
    return {arguments.Number("X"), arguments.Number("Y"), arguments.Number("Z")};
}

Json Spawn(Playtest&, Arguments& arguments) {
    // Taken out first, so that whatever remains after the template's name can only be the
    // position.
    const std::optional<std::string> under = arguments.Option("--under");
    const Object& source = Templates::Get(arguments.Word("TEMPLATE"));
    const Ref<Object> parent = under ? &Playtest::Find(*under) : nullptr;
    // A copy given a position keeps the template's rotation.
    const Ref<Object> copy =
        arguments.IsEmpty() ? source.Copy(parent) : source.Copy(TakePosition(arguments), source.Rotation(), parent);
    // Named before the path is read, so that the path given back holds the final name.
    copy->SetName(source.Name());
    copy->Show();
    return copy->Path();
}

Json IsShown(Playtest&, Arguments& arguments) {
    return static_cast<bool>(Playtest::FindShown(arguments.Word("PATH")));
}

Json CountShownOf(Playtest&, Arguments& arguments) {
    return CountShown(arguments.Word("CLASS"));
}

Json Position(Playtest&, Arguments& arguments) {
    Object& object = Playtest::Find(arguments.Word("PATH"));
    if (!arguments.IsEmpty()) {
        object.SetPosition(TakePosition(arguments));
    }
    // Read from the object after any move, so setting a position also reports it.
    return Json::FromVec3(object.Position());
}

const Command kScene("scene [NAME]", "load a scene; gives the current scene's name", LoadScene);
const Command kSpawn("spawn TEMPLATE [X Y Z] [--under PATH]", "show a copy of a template; gives its path", Spawn);
const Command kShown("shown PATH", "whether such an object is shown", IsShown);
const Command kCount("count CLASS", "how many shown objects carry a component of that class", CountShownOf);
const Command kAt("at PATH [X Y Z]", "read or set an object's position in the world", Position);

}  // namespace
