#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "services/log/PageStack.h"

/// A page stack that counts how often each page was shown, and sends the counts when the game is put aside.
class LogPageManager : public Component, public PageStack {
public:
    /// Made on first use.
    static Ref<LogPageManager> Instance();

    void Add(int pageId);
    void Flush() { SendPageShownLog(); }

private:
    friend Registration<LogPageManager>;

    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnPause(bool isPaused) override;

    void SendPageShownLog();

    List<std::pair<int, int>> caching;  // page id and count, in the order of first showing
};
