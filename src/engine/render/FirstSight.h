#pragma once

/// What a scene builds the first time its cameras see it: the far layers' painted tiles, the scenery merged into
/// meshes, the meshes made for the size at which their models show.
class FirstSight {
public:
    /// Collects what each camera sees in a picture at the screen's size and draws none of it, so that this is built
    /// now, while a loading screen covers the scene, and not in the first frame that shows it. Collected again in the
    /// frames after, it settles what changes after the first sight, as a model that moves from its place leaves the
    /// painting of its layer. Only in a window: a run that draws nothing builds nothing.
    static void Ready();
};
