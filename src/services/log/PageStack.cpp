#include "services/log/PageStack.h"

#include "services/bridge/JavaClass.h"

void PageStack::Add(int pageId) {
    pages.Add(pageId);
    SetTopPageId(pageId);
}

void PageStack::Remove(int pageId) {
    pages.Remove(pageId);
    SetTopPageId(pages.empty() ? 0 : pages.Last());
}

void PageStack::SetTopPageId(int pageId) {
    curTopPage = pageId;
    SetMapId();
}

void PageStack::SetMapId() const {
    JavaClass(JavaNames::kPayment).Call("setMapid", curTopPage);
}
