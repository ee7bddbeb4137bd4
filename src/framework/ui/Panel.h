#pragma once

#include <functional>
#include <string>

#include "engine/core/TypeName.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UiMgr.h"

/// What a panel holds while it is shown: the top place in depth, the back key, and perhaps a pause. Places are given
/// back newest first, so panels close in the reverse order of opening.
class StackedPanel : public Component {
public:
    virtual void exitPanel() { Owner().Hide(); }

    /// Whether a panel is shown that holds the fight as still as a menu while the fight's clock runs on.
    static bool HoldsTheFightStill() { return fightsHeld > 0; }

    /// What the back key does while this is the newest panel.
    virtual void BtnBack() { exitPanel(); }

protected:
    // Asked each time the panel is shown.
    virtual bool TakesDepth() const { return true; }
    virtual bool TakesBackKey() const { return true; }
    virtual bool PausesGame() const { return false; }
    /// The player cannot steer while it is shown and nothing comes at him: the screen is drawn at a menu's pace.
    virtual bool HoldsFight() const { return false; }

    /// After it has taken its places, and after it has given them back.
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    bool holdsDepth = false;
    int backTicket = 0;  // of the back action it holds, or 0
    bool holdsPause = false;
    bool holdsFight = false;

    static inline int fightsHeld = 0;
};

/// Makes T a panel with one instance, which is found under the canvas, or made from content/panels/, on first use.
/// It goes by its class's name unless it has a public `kPanelName`. Register T with `Base` as its base.
/// docs/content/ui.md shows a whole panel class.
template <class T, class Base = StackedPanel>
class Panel : public Base {
public:
    static inline Ref<T> self;

    /// Passes its arguments to the instance's `openPanel`.
    template <class... Arguments>
    static void OpenPanel(Arguments&&... arguments) {
        if (FindOrCreate()) {
            self->openPanel(std::forward<Arguments>(arguments)...);
        }
    }

    static bool bePanelActive() { return self && self->Owner().IsActive(); }

    /// Fills `self` without showing the panel. Empty if content has no such panel.
    static Ref<T> FindOrCreate() {
        if (!self) {
            const Ref<Object> panel = UiMgr::self->GetPanel(PanelName());
            self = panel ? panel->Get<T>() : nullptr;
        }
        return self;
    }

    /// A panel with arguments, or with texts to fill, has its own in place of this one.
    void openPanel() { this->Owner().Show(); }

protected:
    /// Makes a button run an action, or an operation of the panel, through the click gate.
    void WhenClicked(Ref<Object> button, std::function<void()> action) {
        EventTriggerListener::Get(button)->onClick = this->Guarded([action](Object&) { action(); });
    }

    void WhenClicked(Ref<Object> button, void (T::*operation)()) {
        WhenClicked(button, [this, operation] { (static_cast<T*>(this)->*operation)(); });
    }

private:
    static std::string PanelName() {
        if constexpr (requires { T::kPanelName; }) {
            return std::string(T::kPanelName);
        } else {
            return TypeName(typeid(T));
        }
    }
};
