#pragma once

#include <GLES3/gl3.h>

/// A software renderer sets up each triangle that faces the camera as it is sent, and keeps what it set up, some 300
/// bytes a triangle, until the batch that holds it has been drawn. A batch is drawn once it is handed over, which came
/// only at the frame's finish, so a frame held the set-up of all of its triangles at once. Handed over every few
/// thousand triangles, each once the one before it has been drawn, the batches hold that of a few thousand triangles,
/// whatever is on screen, while the renderer's threads draw one batch as the next is set up.
class Batches {
public:
    /// Triangles sent in each batch: more hold more, fewer cost the processor more, as each batch wakes all of the
    /// renderer's threads.
    static constexpr int kTriangles = 6000;

    /// Whether batches are handed over before the finish. Off unless told.
    void HandOverBeforeTheFinish(bool hands);

    /// After each draw.
    void Sent(int triangles);

    /// Waits for all that was sent to be drawn.
    void Finish();

private:
    void HandOverNow();

    bool handsOver = false;
    int sent = 0;                 // since the last batch was handed over
    GLsync handedOver = nullptr;  // the last batch, until the next is handed over
};
