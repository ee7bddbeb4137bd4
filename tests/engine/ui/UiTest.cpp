/*
 * Drives a canvas the way a player would and reads back what it draws. Each resize or touch is
 * followed by one frame, so its effect is there to check when the call returns; Draw runs no frame
 * and collects the drawables as they stand.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

UiTest::UiTest() {
    Screen::SetMode({1920, 1080});
    canvas = Spawn(R"({"base": "ui/root"})")->Find("Canvas");
}

void UiTest::Resize(int width, int height) {
    Screen::SetMode({width, height});
    RunFrames(1);
}

void UiTest::Press(Vec2 place, int touchId) {
    Input::InjectPress(PixelAt(place), touchId);
    RunFrames(1);
}

void UiTest::Move(Vec2 place, int touchId) {
    Input::InjectMove(PixelAt(place), touchId);
    RunFrames(1);
}

void UiTest::Release(int touchId) {
    Input::InjectRelease(touchId);
    RunFrames(1);
}

void UiTest::Tap(Vec2 place) {
    Press(place);
    Release();
}

DrawList UiTest::Draw() const {
    DrawList list;
    list.Reset(canvas->Get<Canvas>()->camera->GetView(Screen::Size()));
    for (const Ref<Drawable>& drawable : canvas->GetAllInChildren<Drawable>()) {
        list.Begin(drawable->sortingOrder, drawable->Owner().Position());
        drawable->Submit(list);
    }
    list.Sort();
    return list;
}

testing::Matcher<Vec2> IsAt(float x, float y, float tolerance) {
    // Lifts the 2D place to z = 0 on both sides, so that the matcher for 3D points can judge it.
    return testing::ResultOf([](Vec2 place) { return Vec3(place, 0); }, IsNear(Vec3(x, y, 0), tolerance));
}
