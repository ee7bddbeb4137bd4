/*
 * Runs the drawables of each active camera through Collect for what they build on the way; one
 * list serves all, as Collect resets it.
 */
#include "engine/render/FirstSight.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"

void FirstSight::Ready() {
    if (!Window::IsOpen()) {
        return;
    }
    DrawList list;
    for (const Camera* camera : Camera::Active()) {
        Graphics::Collect(*camera, Screen::Size(), 1, list);
    }
}
