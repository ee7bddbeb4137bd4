#pragma once

#include "engine/scene/Routine.h"

class Component;

/// Resumes the started routines, in the order in which they were started.
class Routines {
public:
    enum class OnHide { Die, GoOn };

    static RoutineHandle Start(Component& owner, Routine routine, OnHide onHide);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void Clear();

    static bool IsAlive(const RoutineTask& task);

private:
    static void Resume(RoutineTask& task);
    static void ResumeWhere(bool (*isReady)(const RoutineTask&));
};
