/*
 * Holds a JSON value as a variant whose arrays and objects sit behind shared pointers, so a copy
 * shares them until one side changes. Set, Remove and Add go through Writable, which first makes a
 * container of its own if it is shared. The strict readers check the type and report a mismatch
 * through FailType and Fail, which throw a ContentError with the place that Where builds from the
 * chain of origins. The ...Or readers go through MemberOr to the same strict readers.
 */
#include "engine/core/Json.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace {

template <int kAxes>
glm::vec<kAxes, float> ReadVector(const Json& json) {
    if (!json.IsArray()) {
        return glm::vec<kAxes, float>(json.AsFloat());
    }
    if (json.Count() != kAxes) {
        json.Fail(fmt::format("expected {} numbers, found {}", kAxes, json.Count()));
    }
    glm::vec<kAxes, float> vector;
    for (int axis = 0; axis < kAxes; ++axis) {
        vector[axis] = json[axis].AsFloat();
    }
    return vector;
}

template <class T, class Reader>
T MemberOr(const Json& object, std::string_view key, Reader read, T fallback) {
    const Json* member = object.Find(key);
    // The fallback is for an absent member: one that is there but null goes to the strict reader,
    // which throws.
    return member ? (member->*read)() : fallback;
}

/// The double that prints as the float does: 0.1f becomes 0.1, not 0.10000000149.
double Widen(float number) {
    char digits[32];
    double wide = number;
    // to_chars writes the fewest digits that read back as the same float, and these are then read
    // as a double.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, wide);
    return wide;
}

}  // namespace

Json::Json(float number) : value(Widen(number)) {}

Json Json::MakeArray(Array items) {
    Json json;
    json.value = std::make_shared<Array>(std::move(items));
    return json;
}

Json Json::MakeObject(MemberList members) {
    Json json;
    json.value = std::make_shared<MemberList>(std::move(members));
    return json;
}

Json Json::FromVec3(Vec3 vector) {
    return MakeArray({vector.x, vector.y, vector.z});
}

bool Json::AsBool() const {
    if (!IsBool()) {
        FailType("true or false");
    }
    return std::get<bool>(value);
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        FailType("a 32-bit whole number");
    }
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    // Just under 2^53, up to which a double holds every whole number exactly. So 3.0 reads as 3,
    // while 3.5, 1e16 and infinity throw.
    constexpr double kLargestExact = 9e15;
    if (IsInteger()) {
        return std::get<std::int64_t>(value);
    }
    if (!IsNumber() || AsDouble() != std::trunc(AsDouble()) || std::abs(AsDouble()) > kLargestExact) {
        FailType("a whole number");
    }
    return static_cast<std::int64_t>(AsDouble());
}

float Json::AsFloat() const {
    if (IsString()) {
        if (AsString() == "max") {
            return kMaxFloat;
        }
        if (AsString() == "inf" || AsString() == "-inf") {
            return AsString() == "inf" ? kInfinity : -kInfinity;
        }
    }
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (!IsNumber()) {
        FailType("a number");
    }
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        FailType("a text");
    }
    return std::get<std::string>(value);
}

Vec2 Json::AsVec2() const {
    return ReadVector<2>(*this);
}

Vec3 Json::AsVec3() const {
    return ReadVector<3>(*this);
}

Vec3 Json::AsPosition() const {
    // One number fills all three axes, z included, while a list of two leaves z at 0.
    return Count() == 2 ? Vec3(AsVec2(), 0) : AsVec3();
}

Vec4 Json::AsVec4() const {
    return ReadVector<4>(*this);
}

const Json::Array& Json::Items() const {
    if (!IsArray()) {
        FailType("a list");
    }
    return *std::get<std::shared_ptr<Array>>(value);
}

const Json::MemberList& Json::Members() const {
    if (!IsObject()) {
        FailType("an object");
    }
    return *std::get<std::shared_ptr<MemberList>>(value);
}

int Json::Count() const {
    if (IsArray()) {
        return static_cast<int>(Items().size());
    }
    return IsObject() ? static_cast<int>(Members().size()) : 0;
}

// The pointer leads into the shared member list, so it holds no longer than that list stays alive
// and unchanged. The search goes through the members one by one.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(Members(), key, &Member::first);
    return found == Members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) {
        FailType(fmt::format("an object with \"{}\"", key));
    }
    return *member;
}

const Json& Json::operator[](int index) const {
    if (index < 0 || index >= std::ssize(Items())) {
        Fail(fmt::format("there is no item {}", index));
    }
    return Items()[index];
}

bool Json::BoolOr(std::string_view key, bool fallback) const {
    return MemberOr(*this, key, &Json::AsBool, fallback);
}

int Json::IntOr(std::string_view key, int fallback) const {
    return MemberOr(*this, key, &Json::AsInt, fallback);
}

float Json::FloatOr(std::string_view key, float fallback) const {
    return MemberOr(*this, key, &Json::AsFloat, fallback);
}

Vec2 Json::Vec2Or(std::string_view key, Vec2 fallback) const {
    return MemberOr(*this, key, &Json::AsVec2, fallback);
}

Vec3 Json::Vec3Or(std::string_view key, Vec3 fallback) const {
    return MemberOr(*this, key, &Json::AsVec3, fallback);
}

std::string Json::StringOr(std::string_view key, std::string_view fallback) const {
    return MemberOr(*this, key, &Json::AsString, std::string(fallback));
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            const std::vector<std::string> known(keys.begin(), keys.end());
            // Fails at the member, so that the error names the place of the unknown key and not
            // that of the whole object.
            member.Fail(fmt::format("unknown key \"{}\" (known: {})", key, Join(known, ", ")));
        }
    }
}

/// The array or member list, no longer shared with any copy.
template <class Container>
Container& Json::Writable() {
    if (IsNull()) {
        value = std::make_shared<Container>();
    }
    auto* container = std::get_if<std::shared_ptr<Container>>(&value);
    if (!container) {
        FailType(std::is_same_v<Container, Array> ? "a list" : "an object");
    }
    // Another Json still uses this container, so the change goes to a copy. After b = a,
    // b.Set("x", 1) leaves a as it was. The copy is shallow: nested containers stay shared until
    // they are changed themselves.
    if (container->use_count() > 1) {
        *container = std::make_shared<Container>(**container);
    }
    return **container;
}

void Json::Set(std::string_view key, Json member) {
    MemberList& members = Writable<MemberList>();
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
}

void Json::Remove(std::string_view key) {
    // Without this test, Writable would turn null into an object, throw for other types and copy a
    // shared list for nothing.
    if (Has(key)) {
        std::erase_if(Writable<MemberList>(), [key](const Member& member) { return member.first == key; });
    }
}

void Json::Add(Json item) {
    Writable<Array>().push_back(std::move(item));
}

std::string Json::Where() const {
    std::string path;
    // Goes from the value up to the file, putting each step in front: "[2]", then ".children[2]".
    // The origin with no parent holds the file name, and the path's leading dot is dropped after
    // it.
    for (const Origin* step = origin.get(); step; step = step->parent.get()) {
        if (!step->parent) {
            return path.empty() ? step->step : step->step + ": " + path.substr(path.starts_with('.') ? 1 : 0);
        }
        path.insert(0, step->step);
    }
    return path;
}

void Json::Fail(std::string_view problem) const {
    throw ContentError(origin ? fmt::format("{}: {}", Where(), problem) : std::string(problem));
}

void Json::FailType(std::string_view expected) const {
    constexpr std::size_t kLongestQuote = 60;
    // Cuts by whole code points, as a cut between bytes could split one and leave broken UTF-8.
    const std::u32string found = DecodeUtf8(Dump());
    Fail(fmt::format("expected {}, found {}{}", expected, EncodeUtf8(found.substr(0, kLongestQuote)),
                     found.size() > kLongestQuote ? "..." : ""));
}

Json Json::PlacedAt(const Json& other) const {
    Json placed = *this;
    // Items and members inside keep their own origins.
    placed.origin = other.origin;
    return placed;
}

const void* Json::Identity() const {
    if (IsArray()) {
        // A cache that keeps a copy of the value keeps this address from being reused, and makes a
        // later change elsewhere move to a new container.
        return &Items();
    }
    return IsObject() ? &Members() : nullptr;
}

bool Json::operator==(const Json& other) const {
    // The contents are compared here, as the variant's own comparison would compare the shared
    // pointers by address.
    if (IsArray() && other.IsArray()) {
        return Items() == other.Items();
    }
    if (IsObject() && other.IsObject()) {
        return Count() == other.Count() && std::ranges::all_of(Members(), [&other](const Member& member) {
                   return other.Has(member.first) && other[member.first] == member.second;
               });
    }
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return value == other.value;
}
