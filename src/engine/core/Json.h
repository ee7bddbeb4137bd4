#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

/// Data that is not what its reader needs. The text names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written. Copies are cheap, and members keep their order.
/// The As... operations are strict: a value of another type throws a ContentError.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using MemberList = std::vector<Member>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const void*) = delete;

    static Json MakeArray(Array items = {});
    static Json MakeObject(MemberList members = {});
    static Json FromVec3(Vec3 vector);

    /// Comments are allowed. Malformed text, or a key that stands twice, throws.
    static Json Parse(std::string_view text, std::string_view fileName = "text");

    /// For text from outside: none if it is malformed, and of two equal keys the later one holds.
    static std::optional<Json> TryParse(std::string_view text);

    /// On one line.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<std::shared_ptr<Array>>(value); }
    bool IsObject() const { return std::holds_alternative<std::shared_ptr<MemberList>>(value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;

    /// A number, or "inf", "-inf" or "max".
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// A list of numbers, or one number for all axes.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;

    /// A Vec3, or [x, y] for a place on a panel.
    Vec3 AsPosition() const;

    const Array& Items() const;
    const MemberList& Members() const;

    /// The number of items or members; 0 for anything else.
    int Count() const;

    /// A member, or null if it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// A member or item that must exist.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;

    /// An optional member, read strictly when it is there.
    bool BoolOr(std::string_view key, bool fallback) const;
    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    Vec2 Vec2Or(std::string_view key, Vec2 fallback) const;
    Vec3 Vec3Or(std::string_view key, Vec3 fallback) const;
    std::string StringOr(std::string_view key, std::string_view fallback) const;

    /// Throws if this object has a member that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Set and Add make a null value an object or an array first.
    void Set(std::string_view key, Json member);
    void Remove(std::string_view key);
    void Add(Json item);

    /// "scenes/Meadow.json: children[2].at"; empty for a value made in code.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// This value, counting as written where `other` was.
    Json PlacedAt(const Json& other) const;

    /// The same for all unchanged copies of one array or object, while one of them exists: a key for caches.
    const void* Identity() const;

    /// By value: 1 equals 1.0, and the order of members does not matter.
    bool operator==(const Json& other) const;

private:
    friend class JsonParser;

    struct Origin {
        std::shared_ptr<const Origin> parent;
        std::string step;  // the file name, ".key" or "[index]"
    };

    [[noreturn]] void FailType(std::string_view expected) const;

    template <class Container>
    Container& Writable();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<MemberList>>
        value;
    std::shared_ptr<const Origin> origin;
};
