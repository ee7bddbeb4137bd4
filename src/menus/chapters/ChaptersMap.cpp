#include "menus/chapters/ChaptersMap.h"

#include "engine/reflect/Register.h"

REGISTER(ChaptersMap, Component);

void ChaptersMap::InitChapters() {
    NotYetWritten("ChaptersMap::InitChapters");
}
