#pragma once

#include "engine/core/List.h"

/// The screens that are open, by page id. The payment SDK hears of each new top.
class PageStack {
public:
    virtual ~PageStack() = default;

    void Add(int pageId);

    /// Removes the lowest entry with that id.
    void Remove(int pageId);

    /// -1 before the first page, and 0 once all have closed.
    int TopPageId() const { return curTopPage; }
    void SetTopPageId(int pageId);
    virtual void SetMapId() const;

protected:
    int curTopPage = -1;
    List<int> pages;  // bottom first
};
