/*
 * Turns the first book with a tween or resets it at once, by a direct call or through flags that
 * Update clears as it serves them.
 */
#include "menus/options/RotateBookControl.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"

REGISTER(RotateBookControl, Component,
         FIELDS(rotateBooks, startRotate, startRestore, rotateAngle, rotateTime, rotateEase),
         CALLS(BookRotate, BookRestore));

void RotateBookControl::Update() {
    if (std::exchange(startRotate, false)) {
        BookRotate();
    }
    if (std::exchange(startRestore, false)) {
        BookRestore();
    }
}

void RotateBookControl::BookRotate() {
    // The list must hold at least one book.
    Tween::RotateLocal(rotateBooks[0], rotateAngle, rotateTime).SetEase(rotateEase);
}

void RotateBookControl::BookRestore() {
    rotateBooks[0]->SetRotation(Quat());
}
