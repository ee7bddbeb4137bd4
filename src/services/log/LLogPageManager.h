#pragma once

#include "engine/scene/Component.h"
#include "services/log/PageStack.h"

/// The game's page stack, which also writes each page that opens to the publisher's log.
class LLogPageManager : public Component, public PageStack {
public:
    static inline bool isNewSDK = false;

    /// Logs an error when there is none.
    static Ref<LLogPageManager> Instance();

    void Add(int pageId);

private:
    friend Registration<LLogPageManager>;
    friend class LLogPage;

    void OnCreate() override;

    static inline Ref<LLogPageManager> self;
};

/// Keeps its screen's id on the page stack while the screen is shown.
class LLogPage : public Component {
public:
    int pageId = 0;

protected:
    virtual void AddPage() const;
    virtual void RemovePage() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
