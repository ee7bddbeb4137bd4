// The components that fit the picture to the screen.

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 540;
constexpr float kDesignAspect = 1.7777778f;

}  // namespace

/// Makes the canvas scaler on its object keep the width on a narrow screen, and the height on any other.
class AutoScale : public Component {
    void OnCreate() override { Apply(); }

    // A phone's screen keeps its size; a window on a desktop may be resized.
    void Update() override {
        if (Screen::Size() != appliedFor) {
            Apply();
        }
    }

    void Apply() {
        appliedFor = Screen::Size();
        const bool isNarrow = Screen::Aspect() < kDesignAspect;
        Get<CanvasScaler>()->SetMatch(isNarrow ? CanvasScaler::Match::Width : CanvasScaler::Match::Height);
    }

    Vec2 appliedFor{0};
};

REGISTER(AutoScale, Component);

/// Draws a large screen at the design size. It forces full screen, so it is not for desktops.
class DesignScaleFit : public Component {
public:
    // The size to draw at; worked out if both are 0.
    int scaleWidth = 0;
    int scaleHeight = 0;

private:
    void Start() override { Apply(); }

    void OnPause(bool isPaused) override {
        if (!isPaused) {
            Apply();
        }
    }

    void ChooseSize() {
        const float aspect = Screen::Aspect();
        const int width = aspect > kDesignAspect ? ToInt(kDesignHeight * aspect) : kDesignWidth;
        const int height = aspect < kDesignAspect ? ToInt(kDesignWidth / aspect) : kDesignHeight;
        if (width < Screen::Width()) {
            scaleWidth = width;
            scaleHeight = height;
        }
    }

    void Apply() {
        if (scaleWidth == 0 && scaleHeight == 0) {
            ChooseSize();
        }
        if (scaleWidth <= 0 || scaleHeight <= 0) {
            return;
        }
        // A device may ignore a request for the size that it believes it has.
        scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
        Log::Info("{}+++++++++++{}", scaleWidth, scaleHeight);
        Screen::SetResolution(scaleWidth, scaleHeight, true);
    }
};

REGISTER(DesignScaleFit, Component, FIELDS(scaleWidth, scaleHeight));
