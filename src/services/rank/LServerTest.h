#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "services/bridge/LSDK_StringCallback.h"

class WebForm;

/// Placed on an object by hand, it lets the editor post the requests that Java would make on a phone straight to the
/// publisher's test API, and hands the raw answer on. On a phone it does nothing.
class LServerTest : public Component {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string version = "1";

    /// The registered one, or none; in the editor, none also logs how to get one.
    static Ref<LServerTest> Instance();

    /// One request, not yet started: the caller runs it, so that it lives as long as the caller. The extra fields
    /// follow the fixed ones, even one of the same name.
    Routine getFromServer(std::string url, Fields datas, TextCallback callback);

    /// The same request, run on this component.
    void getFromServer_(const std::string& url, const Fields& datas, TextCallback callback);

protected:
    void OnCreate() override;

    /// "channel_id", "app_id" and "guid".
    virtual void AddIdentity(WebForm& form) const;
    virtual std::string Address(const std::string& url) const;

private:
    friend Registration<LServerTest>;

    static inline Ref<LServerTest> self;
};

namespace qix {

/// The advert SDK's copy, which names its own app, channel and user.
class ServerTest : public LServerTest {
public:
    int appId = 0;
    std::string channelId = "9000000";
    std::string uid;

    static Ref<ServerTest> Instance();

protected:
    void OnCreate() override;
    void AddIdentity(WebForm& form) const override;
    std::string Address(const std::string& url) const override;

private:
    friend Registration<ServerTest>;

    static inline Ref<ServerTest> self;
};

}  // namespace qix
