#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Java.h"

/// Whether the host shows the player its sheets, or answers the next frame without them.
enum class HostManner { Sheets, Silent };

/// What stands behind the Java bridge on a desktop, in the publisher's place. It takes no money and opens no
/// connection. The section "host" of the settings file changes any of its answers: see docs/playing.md.
class LocalHost final : public JavaHost {
public:
    using Method = std::function<JavaValue(const JavaCall& call)>;
    using Action = std::function<void(const JavaCall& call)>;

    static void Install(HostManner manner);

    // For the host's services. A method that none of them serves does nothing.

    void AddClass(const std::string& className) { classes[className]; }
    void Serve(const std::string& className, const std::string& method, Method body);
    void On(const std::string& className, const std::string& method, Action body);
    void Returns(const std::string& className, const std::string& method, JavaValue result);

    /// Sends the message that answers `method`: `usualText`, unless "answers" in the settings has another or none.
    static void Reply(const std::string& method, const std::string& object, const std::string& operation,
                      const std::string& usualText);

    /// A member of the settings' section; null when it is absent.
    static Json Setting(std::string_view key);

    /// Throws JavaError when the call has no such argument. A negative index counts from the end.
    template <class T>
    static const T& Argument(const JavaCall& call, int index);

    bool ShowsSheets() const;

    bool HasClass(const std::string& className) const override;
    JavaValue Answer(const JavaCall& call) override;

private:
    HostManner manner = HostManner::Silent;
    std::map<std::string, std::map<std::string, Method>> classes;
};

/// Adds classes and methods to every host that is installed. Define one in the file of each service:
///
///     const HostService kMail([](LocalHost& host) { host.Returns(JavaNames::kSdk, "getNeverReadMailNum", 0); });
class HostService {
public:
    explicit HostService(std::function<void(LocalHost& host)> addTo);
};

template <class T>
const T& LocalHost::Argument(const JavaCall& call, int index) {
    const size_t place = index < 0 ? call.arguments.size() + index : index;
    if (place >= call.arguments.size() || !std::holds_alternative<T>(call.arguments[place])) {
        throw JavaError(call.className + " has no method " + call.method + " with these arguments");
    }
    return std::get<T>(call.arguments[place]);
}
