#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/bridge/JavaClass.h"
#include "services/rank/LServerTest.h"
#include "services/sdk/LTarvel.h"

/// What the leaderboard and duel bridges share. One sits on "SDKLinkUI", where Java answers it by the name of an entry
/// point; in the editor the server test posts its requests; elsewhere every request is answered at once, empty.
class RankBridge : public Component {
public:
    using Fields = LServerTest::Fields;

protected:
    void OnCreate() override;

    virtual std::string JavaClassName() const = 0;
    virtual Ref<LServerTest> Server() const = 0;

    /// Calls Java, whose last argument names the entry point, or posts the editor's request, or answers empty.
    template <class... Arguments>
    void Send(const std::string& method, const std::string& entry, const std::string& path, Fields fields,
              const Arguments&... arguments) {
        if (mJavaClass) {
            mJavaClass.Call(method, arguments..., entry);
        } else if (const Ref<LServerTest> server = Branch::IsEditor() ? Server() : nullptr) {
            Post(*server, path, std::move(fields), [this, entry](const std::string& answer) { Answer(entry, answer); });
        } else {
            Answer(entry, "");
        }
    }

    /// The editor's request, run on this bridge.
    void Post(LServerTest& server, const std::string& path, Fields fields, TextCallback onAnswer);
    void Answer(const std::string& entry, const std::string& text);

    /// The found bridge, or a new one on "SDKLinkUI"; lacking that, one that Java cannot reach.
    template <class T>
    static Ref<T> FindOrAdd(Ref<T>& self) {
        // A copy of another SDK may derive from T: only T itself will do.
        for (const Ref<T>& found : World::All<T>(Hidden::Include)) {
            if (!self && typeid(*found) == typeid(T)) {
                self = found;
            }
        }
        if (!self) {
            self = Host()->template Add<T>();
        }
        return self;
    }

    JavaClass mJavaClass;

private:
    static Ref<Object> Host();
};

/// Numbers of the editor's fields.
std::string FieldText(float value);
