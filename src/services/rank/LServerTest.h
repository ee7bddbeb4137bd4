#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/bridge/LSDK_StringCallback.h"

/// In the editor it posts the requests that Java would make to the publisher's test server.
class LServerTest : public Component {
public:
    static Ref<LServerTest> Instance() { return nullptr; }

    void getFromServer_(const std::string&, const std::vector<std::pair<std::string, std::string>>&, TextCallback) {
        NotYetWritten("LServerTest::getFromServer_");
    }
};
