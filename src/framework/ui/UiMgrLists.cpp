// What UiMgr offers to the panels that show lists of things.

#include <ranges>

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiMgr.h"

namespace {

constexpr Color kShadowColor{0.7f, 0.7f, 0.7f, 1};

// Searches from the end, so the later of two icons with the same name wins. An icon named "a/b"
// answers to "a/b" and to "b". For a name without a slash, rfind gives npos, and adding 1 wraps to
// 0, so the whole name is compared.
Sprite FindIcon(const List<Sprite>& icons, std::string_view iconName) {
    for (const Sprite& icon : icons | std::views::reverse) {
        const std::string_view name = icon.Name();
        if (name == iconName || name.substr(name.rfind('/') + 1) == iconName) {
            return icon;
        }
    }
    return {};
}

}  // namespace

void UiMgr::setShadowColor(Object& root) {
    for (const Ref<Image>& image : root.GetAllInChildren<Image>(Hidden::Include)) {
        image->color = kShadowColor;
    }
}

void UiMgr::CreatPackage(const Object& childItem, Object& childParent, int startPos, int needCount, int lineCount,
                         float ratio, float defaultHeight, const std::string& childName,
                         const CreatPackageCallBack& callback) {
    // A startPos of 5 and a needCount of 3 make items 5, 6 and 7; the number goes into the name
    // and to the callback.
    for (int i = startPos; i < startPos + needCount; ++i) {
        const Ref<Object> item = childItem.Copy(childParent);
        item->SetLocalScale(1);
        item->SetLocalPosition(kZero);
        item->SetName(childName + std::to_string(i));
        if (callback) {
            callback(*item, i);
        }
    }
    // Counts all children, including those from earlier calls, so a list can be extended in steps.
    FixPackage(childParent, childParent.ChildCount(), lineCount, ratio, defaultHeight);
}

void UiMgr::FixPackage(Object& childParent, int childCount, int lineCount, float ratio, float defaultHeight) {
    const Ref<GridLayout> grid = childParent.Get<GridLayout>();
    // At least one column, or the division below would be by zero.
    const int columns = std::max(lineCount, 1);
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (childCount + columns - 1) / columns);
    // There is one gap fewer than cells: 3 rows of 100 with a spacing of 10 need 320.
    const Vec2 size = cells * grid->cellSize + (cells - 1.0f) * grid->spacing;
    // Read before the resize, since the growth is measured against it.
    const float oldHeight = grid->Area().Height();
    if (size.y > defaultHeight) {
        grid->Area().SetSize(size);
    }
    if (size.y > oldHeight) {
        // Growing from 200 to 320 with a ratio of 0.5 sets y to -60.
        childParent.SetLocalPosition({0, (oldHeight - size.y) * ratio, 0});
    }
}

Sprite UiMgr::GetCardIcon(std::string_view iconName) const {
    return FindIcon(cardIconList, iconName);
}

Sprite UiMgr::GetItemIcon(std::string_view iconName) const {
    return FindIcon(itemIconList, iconName);
}

Sprite UiMgr::GetPartnerIcon(std::string_view iconName) const {
    return FindIcon(partnerIconList, iconName);
}
