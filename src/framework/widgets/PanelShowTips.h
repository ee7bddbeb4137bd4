#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class PanelTipStart;
class RectTransform;

/// The toasts, and the flourish for a role's new level. Reached through UiMgr::panelShowTips.
class PanelShowTips : public Component {
public:
    Ref<RectTransform> rectTrans;  // marks where tips start
    Ref<Object> showRoleUpLvAni;
    Ref<Object> showWordTips;  // the template of one tip
    float showWordCD = 0.2f;   // game seconds between two tips

    List<Ref<Object>> specialAniList;  // the tips on screen
    List<std::string> words;           // the texts still to show, oldest first

    void ShowWordTips(std::string word);
    void HideAll();
    void ShowRoleUpLvAni();

    /// The end of the level-up animation calls this.
    void checkRoleUpLvAni();

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    void SpawnTip(const std::string& word);

    /// Where a new tip starts, under this panel: at the own place of a screen in view, or else at `rectTrans`.
    Vec3 TipStart() const;

    /// The place that a screen in view marks with `marker`, under this panel; none where no screen in view has one.
    std::optional<Vec3> OwnPlace(Ref<RectTransform> PanelTipStart::*marker) const;

    /// A marker's point, under this panel.
    Vec3 PlaceOf(const RectTransform& marker) const;
    void Recycle(Ref<Object> tip);

    float showWordTm = 0;  // when the next tip may start
    Vec3 levelUpHome{0};   // where the flourish stands over a screen that marks no place of its own
};
