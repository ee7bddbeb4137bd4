#pragma once

#include "engine/scene/Component.h"

/// The stack of the screens that are open, by page id. Every change is reported to Java.
class LLogPageManager : public Component {
public:
    static inline bool isNewSDK = false;

    /// Logs an error when there is none.
    static Ref<LLogPageManager> Instance();

    void Add(int pageId);
    void Remove(int pageId);

    /// -1 before the first page, and 0 once all have closed.
    int TopPageId() const { return _curTopPage; }
    void SetTopPageId(int pageId);
    void SetMapId() const;

private:
    friend Registration<LLogPageManager>;

    void OnCreate() override;

    static inline Ref<LLogPageManager> self;

    int _curTopPage = -1;
    List<int> pages;  // bottom first
};

/// Keeps its screen's id on the page stack while the screen is shown.
class LLogPage : public Component {
public:
    int pageId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};
