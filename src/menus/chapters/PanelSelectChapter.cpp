#include "menus/chapters/PanelSelectChapter.h"

#include "engine/reflect/Register.h"
#include "menus/chapters/ChaptersMap.h"

REGISTER(PanelSelectChapter, StackedPanel, FIELDS(chapterMap), STATE(self));
