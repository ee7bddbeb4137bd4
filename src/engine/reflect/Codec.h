/*
 * Turns values of the supported types into JSON and back, copies them and finds their parts.
 * Codec<T> does the work in static functions picked at compile time; containers call the codec of
 * their element, so they nest freely, and records go through ClassInfo to their fields. CodecType
 * wraps a codec as a ValueType, and TypeOf gives the one such object per type, which lets
 * FieldInfo and Place handle a value by void pointer. The owner is passed down to where references
 * are resolved, and the CopyMap to where they are replaced.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/References.h"

// The types that a registered field, argument or result can have:
//   - bool, int, int64, float, double, std::string, Json, vectors, Quat (written as angles), enumerations;
//   - Ref<T>, List<T>, std::vector<T>, std::array<T, N>, std::optional<T>, std::map<std::string, T>;
//   - a class with `static T FromJson(const Json&)`, or `static T FromJson(const Json&, Object* owner)` if it holds
//     references; it may add `Json ToJson() const` and `void Remap(const CopyMap&)`;
//   - a class that RECORD describes.

template <class T>
const ValueType& TypeOf();

// The place holds the address of `value`, so it is good only while that object lives and stays
// where it is.
template <class T>
Place PlaceOf(T& value) {
    return {&value, &TypeOf<T>()};
}

/// The defaults of a codec: the value is copied whole and has no parts.
template <class T>
struct PlainCodec {
    // Ignores the copy map, so a type that holds references needs a Copy of its own. Codecs
    // replace these defaults by hiding them; nothing here is virtual.
    static void Copy(T& to, const T& from, const CopyMap&) { to = from; }
    static std::optional<Place> Member(T&, std::string_view) { return std::nullopt; }
    static std::optional<Place> Item(T&, int) { return std::nullopt; }
};

/// Records.
template <class T>
struct Codec : PlainCodec<T> {
    // The primary template takes whatever no specialization below matches, so a class without a
    // RECORD line still compiles and throws from Of when it is used.
    static const ClassInfo& Info() { return ClassInfo::Of(typeid(T)); }
    static void Read(T& value, const Json& json, Object* owner) { Info().ReadFields(&value, json, owner); }
    static Json ToJson(const T& value) { return Info().FieldsToJson(&value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) { Info().CopyFields(&to, &from, copies); }
    static std::optional<Place> Member(T& value, std::string_view name) { return Info().Field(&value, name); }
};

// `read` is the Json getter for the type, called through a member pointer, so Codec<int> runs
// json.AsInt().
template <class T, auto read>
struct ScalarCodec : PlainCodec<T> {
    static void Read(T& value, const Json& json, Object*) { value = (json.*read)(); }
    static Json ToJson(const T& value) { return value; }
};

// clang-format off
template <> struct Codec<bool> : ScalarCodec<bool, &Json::AsBool> {};
template <> struct Codec<int> : ScalarCodec<int, &Json::AsInt> {};
template <> struct Codec<std::int64_t> : ScalarCodec<std::int64_t, &Json::AsInt64> {};
template <> struct Codec<float> : ScalarCodec<float, &Json::AsFloat> {};
template <> struct Codec<double> : ScalarCodec<double, &Json::AsDouble> {};
template <> struct Codec<std::string> : ScalarCodec<std::string, &Json::AsString> {};
// clang-format on

template <>
struct Codec<Json> : PlainCodec<Json> {
    static void Read(Json& value, const Json& json, Object*) { value = json; }
    static Json ToJson(const Json& value) { return value; }
};

/// The float called `name` in a row of floats with one-letter names.
std::optional<Place> FindAxis(std::initializer_list<float*> axes, std::string_view letters, std::string_view name);

template <>
struct Codec<Vec2> : PlainCodec<Vec2> {
    static void Read(Vec2& value, const Json& json, Object*) { value = json.AsVec2(); }
    static Json ToJson(const Vec2& value) { return Json::MakeArray({value.x, value.y}); }
    // Pointers and letters pair up by position: "y" is the second letter and stands for &v.y.
    static std::optional<Place> Member(Vec2& v, std::string_view name) { return FindAxis({&v.x, &v.y}, "xy", name); }
};

template <>
struct Codec<Vec3> : PlainCodec<Vec3> {
    static void Read(Vec3& value, const Json& json, Object*) { value = json.AsVec3(); }
    static Json ToJson(const Vec3& value) { return Json::FromVec3(value); }

    static std::optional<Place> Member(Vec3& value, std::string_view name) {
        return FindAxis({&value.x, &value.y, &value.z}, "xyz", name);
    }
};

template <>
struct Codec<Vec4> : PlainCodec<Vec4> {
    static void Read(Vec4& value, const Json& json, Object*) { value = json.AsVec4(); }
    static Json ToJson(const Vec4& value) { return Json::MakeArray({value.x, value.y, value.z, value.w}); }
};

template <>
struct Codec<Quat> : PlainCodec<Quat> {
    // The four stored numbers may differ after a round trip through angles, since q and -q are the
    // same rotation.
    static void Read(Quat& value, const Json& json, Object*) { value = Euler(json.AsVec3()); }
    static Json ToJson(const Quat& value) { return Json::FromVec3(EulerAngles(value)); }
};

// Color also satisfies ReadsAlone below. A full specialization wins over a constrained one, and
// this one adds the channels as members.
template <>
struct Codec<Color> : PlainCodec<Color> {
    static void Read(Color& value, const Json& json, Object*) { value = Color::FromJson(json); }
    static Json ToJson(const Color& value) { return value.ToJson(); }

    static std::optional<Place> Member(Color& value, std::string_view name) {
        return FindAxis({&value.r, &value.g, &value.b, &value.a}, "rgba", name);
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Json& json, Object*) { value = ReadEnum<T>(json); }
    // Values pass through int, so those of a wider enumeration must fit: 4294967296 would arrive
    // as 0.
    static Json ToJson(const T& value) { return EnumInfo::Of(typeid(T)).ToJson(static_cast<int>(value)); }
};

template <class T>
concept ReadsAlone = requires(const Json& json) {
    T::FromJson(json);
};

template <class T>
concept ReadsWithOwner = requires(const Json& json, Object* owner) {
    T::FromJson(json, owner);
};

template <class T>
requires ReadsAlone<T> || ReadsWithOwner<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Json& json, [[maybe_unused]] Object* owner) {
        // A FromJson whose owner has a default argument satisfies both concepts, so the order here
        // decides: the owner is passed.
        if constexpr (ReadsWithOwner<T>) {
            value = T::FromJson(json, owner);
        } else {
            value = T::FromJson(json);
        }
    }

    static Json ToJson([[maybe_unused]] const T& value) {
        if constexpr (requires { value.ToJson(); }) {
            return value.ToJson();
        } else {
            return {};
        }
    }

    static void Copy(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
        to = from;
        // Remap has to come after the assignment, which would overwrite its work. Without a Remap
        // the copy refers to the same objects as the source.
        if constexpr (requires { to.Remap(copies); }) {
            to.Remap(copies);
        }
    }
};

template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
    // References and copy maps deal in Referable pointers, while a Ref<T> holds a T. Casting at
    // run time works even where T is an interface unrelated to Referable, and a null pointer stays
    // null.
    static Referable* Target(const Ref<T>& value) { return dynamic_cast<Referable*>(value.Pointer()); }
    // Resolve is not a template, so it is handed this test as a function pointer.
    static bool Accepts(Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }

    static void Read(Ref<T>& value, const Json& json, Object* owner) {
        value = dynamic_cast<T*>(References::Resolve(json, owner, typeid(T), &Accepts));
    }

    static Json ToJson(const Ref<T>& value) { return References::ToJson(Target(value)); }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        // If A refers to B and both are copied, the copy of A must refer to the copy of B. A
        // target that is not in the map was not copied, so the reference stays on it.
        const auto copy = copies.find(Target(from));
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
    }

    // A name after a reference is looked up in the object it leads to, not in the Ref.
    static std::optional<Place> Member(Ref<T>& value, std::string_view name) {
        return References::Field(Target(value), name);
    }
};

template <class T>
struct Codec<std::vector<T>> : PlainCodec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, Object* owner) {
        items.clear();
        for (const Json& itemJson : json.Items()) {
            // A fresh item keeps nothing from the old list, and a local is needed because the
            // items of std::vector<bool> cannot bind to bool&.
            T item{};
            Codec<T>::Read(item, itemJson, owner);
            items.push_back(std::move(item));
        }
    }

    static Json ToJson(const std::vector<T>& items) {
        Json json = Json::MakeArray();
        for (const auto& item : items) {
            json.Add(Codec<T>::ToJson(item));
        }
        return json;
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        // `to` and `from` must be different lists, or this empties both.
        to.clear();
        for (const auto& source : from) {
            T item{};
            Codec<T>::Copy(item, source, copies);
            to.push_back(std::move(item));
        }
    }

    static std::optional<Place> Item([[maybe_unused]] std::vector<T>& items, [[maybe_unused]] int index) {
        // The items of a list of flags have no address.
        if constexpr (!std::is_same_v<T, bool>) {
            if (index >= 0 && index < std::ssize(items)) {
                // The place points into the vector's buffer, so it is good only until the vector
                // reallocates or drops the item.
                return PlaceOf(items[index]);
            }
        }
        return std::nullopt;
    }
};

// The inherited functions take std::vector<T>&, so a List<T> must be able to bind to that.
template <class T>
struct Codec<List<T>> : Codec<std::vector<T>> {};

template <class T, std::size_t kCount>
struct Codec<std::array<T, kCount>> : PlainCodec<std::array<T, kCount>> {
    static void Read(std::array<T, kCount>& items, const Json& json, Object* owner) {
        // The length is checked before anything is written: an array of three given two values
        // fails and keeps its old contents.
        if (json.Items().size() != kCount) {
            json.Fail("expected a list of " + std::to_string(kCount));
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            // Items are read in place, unlike those of a vector: a record here keeps the fields
            // that its JSON leaves out.
            Codec<T>::Read(items[i], json.Items()[i], owner);
        }
    }

    static Json ToJson(const std::array<T, kCount>& items) {
        Json json = Json::MakeArray();
        for (const auto& item : items) {
            json.Add(Codec<T>::ToJson(item));
        }
        return json;
    }

    static void Copy(std::array<T, kCount>& to, const std::array<T, kCount>& from, const CopyMap& copies) {
        for (std::size_t i = 0; i < kCount; ++i) {
            Codec<T>::Copy(to[i], from[i], copies);
        }
    }

    static std::optional<Place> Item(std::array<T, kCount>& items, int index) {
        if (index >= 0 && index < static_cast<int>(kCount)) {
            return PlaceOf(items[index]);
        }
        return std::nullopt;
    }
};

template <class T>
struct Codec<std::optional<T>> : PlainCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Object* owner) {
        value.reset();
        if (!json.IsNull()) {
            // emplace makes a new T first, so fields that a record's JSON leaves out get their
            // defaults, not the values held before.
            Codec<T>::Read(value.emplace(), json, owner);
        }
    }

    static Json ToJson(const std::optional<T>& value) { return value ? Codec<T>::ToJson(*value) : Json(); }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) {
            Codec<T>::Copy(to.emplace(), *from, copies);
        }
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : PlainCodec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, Object* owner) {
        map.clear();
        for (const auto& [key, member] : json.Members()) {
            Codec<T>::Read(map[key], member, owner);
        }
    }

    static Json ToJson(const Map& map) {
        Json json = Json::MakeObject();
        for (const auto& [key, value] : map) {
            json.Set(key, Codec<T>::ToJson(value));
        }
        return json;
    }

    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) {
            Codec<T>::Copy(to[key], value, copies);
        }
    }

    static std::optional<Place> Member(Map& map, std::string_view name) {
        // find is given a real std::string, as Less need not accept a view. Unlike operator[] it
        // adds nothing for an unknown key.
        const auto found = map.find(std::string(name));
        return found == map.end() ? std::nullopt : std::optional(PlaceOf(found->second));
    }
};

/// Puts a codec behind the run-time interface.
template <class T>
class CodecType final : public ValueType {
public:
    const std::type_info& Id() const override { return typeid(T); }
    void Read(void* value, const Json& json, Object* owner) const override { Codec<T>::Read(Of(value), json, owner); }
    Json ToJson(const void* value) const override { return Codec<T>::ToJson(Of(value)); }
    std::optional<Place> Item(void* value, int index) const override { return Codec<T>::Item(Of(value), index); }

    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        Codec<T>::Copy(Of(to), Of(from), copies);
    }

    std::optional<Place> Member(void* value, std::string_view name) const override {
        return Codec<T>::Member(Of(value), name);
    }

private:
    // Nothing is converted or checked here: the pointer must be to the T itself, not to another
    // part of the object that holds it.
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

template <class T>
const ValueType& TypeOf() {
    // Places keep a pointer to this object, so it has to be static. Being constexpr, it is ready
    // before any registration runs at startup.
    static constexpr CodecType<T> type;
    return type;
}

/// Reads any of the types above.
template <class T>
T ReadValue(const Json& json, Object* owner = nullptr) {
    T value{};
    Codec<T>::Read(value, json, owner);
    return value;
}

template <class T>
Json ValueToJson(const T& value) {
    return Codec<T>::ToJson(value);
}
