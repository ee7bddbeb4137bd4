#include "engine/render/gl/Batches.h"

#include <limits>

void Batches::HandOverBeforeTheFinish(bool hands) {
    handsOver = hands;
}

void Batches::Sent(int triangles) {
    sent += triangles;
    if (handsOver && sent >= kTriangles) {
        HandOverNow();
    }
}

void Batches::HandOverNow() {
    sent = 0;
    const GLsync next = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // Not waiting at all, the batches queue whenever the threads fall behind, each holding its set-up; waiting for this
    // one, the threads would stand idle while the next is set up.
    if (handedOver != nullptr) {
        glClientWaitSync(handedOver, 0, std::numeric_limits<GLuint64>::max());
        glDeleteSync(handedOver);
    }
    handedOver = next;
}

void Batches::Finish() {
    glFinish();
    if (handedOver != nullptr) {
        glDeleteSync(handedOver);
        handedOver = nullptr;
    }
    sent = 0;
}
