#include "host/LocalHost.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Settings.h"
#include "services/bridge/ServerAnswer.h"

namespace {

std::vector<std::function<void(LocalHost&)>>& HostServices() {
    static std::vector<std::function<void(LocalHost&)>> services;
    return services;
}

constexpr std::string_view kSimCards[] = {"CU", "CM", "CT"};

/// An object stands for an exception, which its member "throws" describes.
JavaValue ToJava(const Json& value) {
    if (value.IsObject()) {
        throw JavaError(value["throws"].AsString());
    }
    if (value.IsNull()) {
        return {};
    }
    if (value.IsBool()) {
        return value.AsBool();
    }
    if (value.IsInteger()) {
        return value.AsInt();
    }
    if (value.IsNumber()) {
        return value.AsFloat();
    }
    return ServerAnswer::TextOf(value);
}

void CheckSettings(const Json& section) {
    section.AllowOnly({"sheets", "returns", "answers", "parameters", "codes", "advert", "simCard", "missingClasses"});
    section.BoolOr("sheets", false);
    section.StringOr("advert", "");
    if (const Json* card = section.Find("simCard"); card && !std::ranges::count(kSimCards, card->AsString())) {
        card->Fail("must be \"CU\", \"CM\" or \"CT\"");
    }
    for (const char* key : {"returns", "answers", "parameters", "codes"}) {
        if (section.Has(key) && !section[key].IsObject()) {
            section[key].Fail("must be an object");
        }
    }
    if (const Json* missing = section.Find("missingClasses")) {
        for (const Json& name : missing->Items()) {
            name.AsString();
        }
    }
}

const SettingsSection kHostSection("host", CheckSettings);

}  // namespace

HostService::HostService(std::function<void(LocalHost&)> addTo) {
    HostServices().push_back(std::move(addTo));
}

void LocalHost::Install(HostManner manner) {
    auto host = std::make_unique<LocalHost>();
    host->manner = manner;
    for (const auto& addTo : HostServices()) {
        addTo(*host);
    }
    Java::Install(std::move(host));
}

void LocalHost::Serve(const std::string& className, const std::string& method, Method body) {
    classes[className][method] = std::move(body);
}

void LocalHost::On(const std::string& className, const std::string& method, Action body) {
    Serve(className, method, [body = std::move(body)](const JavaCall& call) {
        body(call);
        return JavaValue();
    });
}

void LocalHost::Returns(const std::string& className, const std::string& method, JavaValue result) {
    Serve(className, method, [result = std::move(result)](const JavaCall&) { return result; });
}

void LocalHost::Reply(const std::string& method, const std::string& object, const std::string& operation,
                      const std::string& usualText) {
    const Json answers = Setting("answers");
    const Json* chosen = answers.Find(method);
    if (!chosen || !chosen->IsNull()) {
        Java::Send(object, operation, chosen ? ServerAnswer::TextOf(*chosen) : usualText);
    }
}

Json LocalHost::Setting(std::string_view key) {
    const Json section = Settings::Section("host");
    return section.Has(key) ? section[key] : Json();
}

bool LocalHost::ShowsSheets() const {
    return Settings::Section("host").BoolOr("sheets", manner == HostManner::Sheets);
}

bool LocalHost::HasClass(const std::string& className) const {
    const Json missing = Setting("missingClasses");
    const bool isTakenAway = missing.IsArray() && std::ranges::count(missing.Items(), Json(className)) > 0;
    return classes.contains(className) && !isTakenAway;
}

JavaValue LocalHost::Answer(const JavaCall& call) {
    if (const Json returns = Setting("returns"); returns.Has(call.method)) {
        return ToJava(returns[call.method]);
    }
    const auto methods = classes.find(call.className);
    if (methods == classes.end()) {
        throw JavaError("there is no class " + call.className);
    }
    const auto method = methods->second.find(call.method);
    return method == methods->second.end() ? JavaValue() : method->second(call);
}
