#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

/// An exception raised on the Java side, a call on an empty handle, or an answer of the wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;
/// An argument or a result. The first alternative is void or null.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaObject>;

/// A handle on a Java class, for its static methods, or on an instance. It tests false when there is none.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::string name) : className(std::move(name)) {}

    explicit operator bool() const { return !className.empty(); }
    bool operator==(const JavaObject&) const = default;
    const std::string& ClassName() const { return className; }

    /// `sdk.Call("writePageLog", 4)`, `sdk.Call<std::string>("getUid")`. Null reads as zero or empty. Throws JavaError.
    template <class Result = void, class... Arguments>
    Result Call(const std::string& method, const Arguments&... arguments) const;
    JavaValue Invoke(const std::string& method, std::vector<JavaValue> arguments) const;

private:
    std::string className;
};

/// One call across the bridge. Overloads differ in their arguments; a field is read as a call without any.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> arguments;
};

/// What stands behind the bridge. It answers at once with a result, or later through Java::Send.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    virtual bool HasClass(const std::string& className) const = 0;
    /// May throw JavaError.
    virtual JavaValue Answer(const JavaCall& call) = 0;
};

/// The bridge to the publisher's Java classes.
class Java {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";

    /// By its dotted or slashed name. Empty when the host lacks it, or there is no host.
    static JavaObject FindClass(std::string name);
    /// The app's current activity, which many calls take as their first argument.
    static JavaObject Activity() { return JavaObject(kActivityClass); }

    /// For the host: queues a message to a named object. It arrives at the start of the next frame.
    static void Send(std::string object, std::string operation, std::string text);
    static void Install(std::unique_ptr<JavaHost> host);

    // For tests and tools.
    /// Tells the listener of each call before the host hears of it.
    static void Listen(std::function<void(const JavaCall&)> listener);
    /// While a method is held, the messages that the host sends in answer to it are dropped.
    static void Hold(const std::string& method, bool held = true);

    // The engine calls these.
    static void DeliverMessages();
    static void Reset();
};

template <class Result, class... Arguments>
Result JavaObject::Call(const std::string& method, const Arguments&... arguments) const {
    [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) {
        if (std::holds_alternative<std::monostate>(result)) {
            return Result{};
        }
        if (!std::holds_alternative<Result>(result)) {
            throw JavaError(className + "." + method + " answered with another type");
        }
        return std::get<Result>(result);
    }
}
