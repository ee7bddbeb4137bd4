/*
 * Turns written content into plain JSON by walking it recursively. `Expand` returns a value with
 * nothing to do as it is; texts go to `Evaluate`, lists through `AddItem`, which may yield no
 * item, one or many, and objects through `ExpandObject`. That one defines parameters, tests "if",
 * expands the members and merges them with a base from `Content::Document`, which comes back here
 * through `ExpandDocument` for the base's own file. Scopes are chained by pointer, so an outer
 * scope has to outlive the inner ones.
 */
#include "engine/content/Expansion.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/content/Merge.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

constexpr int kMostRepeats = 5000;

/// Where an object stands decides what it may say and how it is named.
enum class Role { Value, Document, Child };

bool IsDirective(std::string_view key) {
    return key == "base" || key == "with" || key == "params" || key == "edit" || key == "each" || key == "if";
}

bool IsActiveText(std::string_view text) {
    return text.starts_with('$') || text.starts_with('=') || text.starts_with("...$") || Contains(text, "${");
}

// "row" and "scatter" are not looked for, as they have a meaning only for items of "children", and
// that key alone is enough to ask for expansion.
bool NeedsExpansion(const Json& json) {
    if (json.IsArray()) {
        return std::ranges::any_of(json.Items(), NeedsExpansion);
    }
    if (json.IsObject()) {
        return std::ranges::any_of(json.Members(), [](const Json::Member& member) {
            const auto& [key, value] = member;
            return IsDirective(key) || key == "children" || Contains(key, "${") || NeedsExpansion(value);
        });
    }
    return json.IsString() && IsActiveText(json.AsString());
}

std::string Interpolated(std::string_view text, const Scope& scope, const Json& place) {
    std::string result;
    while (Contains(text, "${")) {
        const std::size_t open = text.find("${");
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            place.Fail("a \"${\" is not closed");
        }
        const Json value = Evaluate(text.substr(open + 2, close - open - 2), scope, place);
        result += text.substr(0, open);
        result += value.IsString() ? value.AsString() : value.Dump();
        // The scan goes on behind the bracket, so a "${" inside an inserted value is not expanded
        // again. With i = 2, "leg${i}" gives "leg2".
        text.remove_prefix(close + 1);
    }
    return result += text;
}

Json ExpandText(const Json& written, const Scope& scope) {
    const std::string_view text = written.AsString();
    // Escapes come first: "$$5" gives "$5", and the rest of such a text is not looked at.
    if (text.starts_with("$$") || text.starts_with("==")) {
        return Json(text.substr(1)).PlacedAt(written);
    }
    // Tested before the plain expression because "${a}" starts with '$' too. It yields text,
    // whereas "$a" keeps the type of the parameter.
    if (Contains(text, "${")) {
        return Json(Interpolated(text, scope, written)).PlacedAt(written);
    }
    const bool isExpression = text.size() > 1 && (text.starts_with('$') || text.starts_with('='));
    return isExpression ? Evaluate(text.substr(1), scope, written) : written;
}

int RepeatCount(const Json& count) {
    if (count.AsInt() < 0 || count.AsInt() > kMostRepeats) {
        count.Fail(fmt::format("a count must lie between 0 and {}", kMostRepeats));
    }
    return count.AsInt();
}

Scope TurnScope(const Scope& outer, int index, int count) {
    Scope scope(&outer);
    scope.Define("i", index);
    scope.Define("count", count);
    return scope;
}

/// Defines an object's "params". Gives back the arguments that it does not declare.
Json DefineParameters(const Json& written, Json arguments, Scope& scope) {
    if (const Json* parameters = written.Find("params")) {
        for (const auto& [name, fallback] : parameters->Members()) {
            // A default is expanded in the scope that is being filled, so it can use the
            // parameters defined before it.
            scope.Define(name, arguments.Has(name) ? arguments[name] : Expand(fallback, scope));
            arguments.Remove(name);
        }
    }
    return arguments;
}

Json ExpandList(const Json& written, const Scope& scope, Role role);

Json ExpandOwnMembers(const Json& written, const Scope& scope) {
    Json object = Json::MakeObject().PlacedAt(written);
    for (const auto& [key, value] : written.Members()) {
        if (key == "children" && value.IsArray()) {
            object.Set(key, ExpandList(value, scope, Role::Child));
        } else if (!IsDirective(key)) {
            object.Set(Interpolated(key, scope, value), Expand(value, scope));
        }
    }
    return object;
}

/// The arguments of a base: its "with", and those of the caller that the deriving file does not declare itself.
Json BaseArguments(const Json& written, const Scope& scope, const Json& passedOn) {
    Json arguments = written.Has("with") ? Expand(written["with"], scope) : Json::MakeObject();
    if (!arguments.IsObject()) {
        arguments.Fail("\"with\" is an object of parameter values");
    }
    if (passedOn.IsObject()) {
        for (const auto& [name, value] : passedOn.Members()) {
            // Set after "with", so the caller wins: with "size" 1 in "with" and 2 passed on, the
            // base gets 2.
            arguments.Set(name, value);
        }
    }
    return arguments;
}

Json LoadBase(const Json& written, const Scope& scope, const Json& passedOn, Role role) {
    const Json nameJson = Expand(written["base"], scope);
    const std::string& name = nameJson.AsString();
    if (!Content::HasDocument(name)) {
        nameJson.Fail(fmt::format("there is no content file \"{}\"", name));
    }
    Json base = Content::Document(name, BaseArguments(written, scope, passedOn));
    if (role == Role::Document) {
        // A file is named after itself, not after its base.
        base.Remove("name");
    } else if (role == Role::Child && !base.Has("name")) {
        // A nameless child takes the last part of its base's name, "props/lamp" giving "lamp".
        base.Set("name", Split(name, "/").Last());
    }
    // Edits work on the expanded base, before the deriving object's own members are merged in.
    return written.Has("edit") ? ApplyEdits(base, Expand(written["edit"], scope)) : base;
}

/// None if its "if" does not hold.
std::optional<Json> ExpandObject(const Json& written, const Scope& outer, Role role, const Json& arguments = {}) {
    Scope scope(&outer);
    const Json undeclared = DefineParameters(written, arguments, scope);
    // Parameters are defined by now and can be tested, while members and base are still untouched.
    // A false condition can therefore end a file that uses itself with changed arguments.
    if (written.Has("if") && !IsTrue(Expand(written["if"], scope))) {
        return std::nullopt;
    }
    // `AddEach` strips "each" from an item before it comes here, so one that is left does not
    // belong to a list item.
    if (written.Has("each")) {
        written["each"].Fail("only an item of a list can be repeated");
    }
    const Json own = ExpandOwnMembers(written, scope);
    if (written.Has("base")) {
        const Json base = LoadBase(written, scope, undeclared, role);
        return own.Count() == 0 ? base : Merge(base, own);
    }
    // With a base these arguments were passed on. Here nothing is left that could take them, so
    // the first one, perhaps misspelt, is reported by name.
    if (undeclared.Count() > 0) {
        const auto& [name, value] = undeclared.Members().front();
        value.Fail(fmt::format("{} has no parameter \"{}\"", written.Where(), name));
    }
    if (written.Has("with") || written.Has("edit")) {
        written.Fail("\"with\" and \"edit\" need a \"base\"");
    }
    return own;
}

Json Without(Json object, std::string_view key) {
    object.Remove(key);
    return object;
}

void Offset(Json& object, std::string_view key, Vec3 offset) {
    object.Set(key, Json::FromVec3((object.Has(key) ? object[key].AsPosition() : kZero) + offset));
}

void AddRow(const Json& written, const Scope& scope, Json& list) {
    // Expanded once, in the outer scope, so "count" and "step" cannot use this row's own "i".
    const Json row = Expand(written["row"], scope);
    row.AllowOnly({"count", "step"});
    const int count = RepeatCount(row["count"]);
    for (int i = 0; i < count; ++i) {
        if (auto child = ExpandObject(Without(written, "row"), TurnScope(scope, i, count), Role::Child)) {
            // The step is counted by turn, not by child: if the second of three is dropped by its
            // "if", the third still stands two steps on.
            Offset(*child, "at", row["step"].AsPosition() * static_cast<float>(i));
            list.Add(*child);
        }
    }
}

/// Places the child anywhere in the box, but along z only in its own slice, so that a scatter has no clumps or gaps.
void PlaceScattered(Json& child, const Json& scatter, int index, RandomSequence& random) {
    // Braces fix the order of the three draws from left to right, which the arguments of a
    // function call would not. Of 4 children, index 1 lands between 0.25 and 0.5 of the way along
    // z.
    const Vec3 share{random.Float(), random.Float(), (index + random.Float()) / scatter["count"].AsFloat()};
    const Vec2 yaw = scatter.Vec2Or("yaw", Vec2(0));
    const Vec2 scale = scatter.Vec2Or("scale", Vec2(1));
    Offset(child, "at", glm::mix(scatter["from"].AsVec3(), scatter["to"].AsVec3(), share));
    Offset(child, "turn", kUp * random.Float(yaw.x, yaw.y));
    child.Set("scale", Json::FromVec3(child.Vec3Or("scale", kOne) * random.Float(scale.x, scale.y)));
}

void AddScatter(const Json& written, const Scope& scope, Json& list) {
    const Json scatter = Expand(written["scatter"], scope);
    scatter.AllowOnly({"count", "from", "to", "seed", "yaw", "scale"});
    const Json bases = written.Has("base") ? Expand(written["base"], scope) : Json();
    const int count = RepeatCount(scatter["count"]);
    // The seed defaults to the count, so a scatter comes out the same when it is expanded again.
    RandomSequence random(scatter.IntOr("seed", count));
    for (int i = 0; i < count; ++i) {
        Json one = Without(written, "scatter");
        if (bases.IsArray()) {
            // `LoadBase` takes a single name, so a list of bases is narrowed to one pick for this
            // child.
            one.Set("base", bases[random.Int(0, bases.Count())]);
        }
        if (auto child = ExpandObject(one, TurnScope(scope, i, count), Role::Child)) {
            PlaceScattered(*child, scatter, i, random);
            list.Add(*child);
        }
    }
}

void AddItem(const Json& written, const Scope& scope, Role role, Json& list);

void AddEach(const Json& written, const Scope& outer, Role role, Json& list) {
    const Json each = Expand(written["each"], outer);
    const int count = each.IsArray() ? each.Count() : RepeatCount(each);
    for (int i = 0; i < count; ++i) {
        Scope scope = TurnScope(outer, i, count);
        if (each.IsArray()) {
            scope.Define("it", each[i]);
        }
        // The members of an object item become names of their own: for {"x": 1} both "$x" and
        // "$it.x" give 1.
        if (each.IsArray() && each[i].IsObject()) {
            for (const auto& [name, value] : each[i].Members()) {
                scope.Define(name, value);
            }
        }
        // Leaving "each" in would repeat without end. What remains may itself be a row: 3 turns of
        // a row of 4 give 12 children.
        AddItem(Without(written, "each"), scope, role, list);
    }
}

void AddItem(const Json& written, const Scope& scope, Role role, Json& list) {
    if (written.IsString() && written.AsString().starts_with("...$")) {
        // Drops the three dots and leaves "$name" as the expression. The items are added as they
        // come, without another expansion.
        const Json spread = Evaluate(std::string_view(written.AsString()).substr(3), scope, written);
        for (const Json& item : spread.Items()) {
            list.Add(item);
        }
    } else if (written.Has("each")) {
        AddEach(written, scope, role, list);
    } else if (role == Role::Child && written.Has("row")) {
        AddRow(written, scope, list);
    } else if (role == Role::Child && written.Has("scatter")) {
        AddScatter(written, scope, list);
    } else if (!written.IsObject() || !NeedsExpansion(written)) {
        list.Add(Expand(written, scope));
    } else if (const std::optional<Json> item = ExpandObject(written, scope, role)) {
        // `ExpandObject` is called directly so that a false "if" leaves no item; by way of
        // `Expand` it would add a null.
        list.Add(*item);
    }
}

Json ExpandList(const Json& written, const Scope& scope, Role role) {
    Json list = Json::MakeArray().PlacedAt(written);
    for (const Json& item : written.Items()) {
        AddItem(item, scope, role, list);
    }
    return list;
}

}  // namespace

Json Expand(const Json& written, const Scope& scope) {
    if (!NeedsExpansion(written)) {
        return written;
    }
    if (written.IsString()) {
        return ExpandText(written, scope);
    }
    if (written.IsArray()) {
        return ExpandList(written, scope, Role::Value);
    }
    return ExpandObject(written, scope, Role::Value).value_or(Json().PlacedAt(written));
}

Json ExpandDocument(const Json& written, const Scope& palette, const Json& arguments) {
    if (!written.IsObject()) {
        return Expand(written, palette);
    }
    // There is no early return for a file with nothing to expand, because arguments that it does
    // not declare still have to be refused.
    return ExpandObject(written, palette, Role::Document, arguments).value_or(Json().PlacedAt(written));
}
