#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

/// The kit's canvas on a screen of twice the design size. Places are canvas units from the middle of the screen.
class UiTest : public EngineTest {
protected:
    UiTest();

    Ref<Object> Add(const std::string& json) { return Spawn(json, canvas); }
    void Resize(int width, int height);

    static Vec2 PixelAt(Vec2 place) { return Screen::Size() / 2.0f + place * 2.0f; }
    void Press(Vec2 place, int touchId = 0);
    void Move(Vec2 place, int touchId = 0);
    void Release(int touchId = 0);
    void Tap(Vec2 place);

    /// What the canvas draws now, sorted.
    DrawList Draw() const;

    /// Where a drawn corner, or an object, is.
    Vec2 PlaceOf(Vec3 worldPoint) const { return Vec2(canvas->InverseTransformPoint(worldPoint)); }
    Vec2 PlaceOf(Ref<Object> object) const { return PlaceOf(object->Position()); }

    Ref<Object> canvas;
};

/// EXPECT_THAT(place, IsAt(10, 20))
testing::Matcher<Vec2> IsAt(float x, float y, float tolerance = 0.01f);
