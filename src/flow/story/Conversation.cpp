#include "flow/story/Conversation.h"

#include <algorithm>
#include <optional>

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/ui/UiMgr.h"
#include "player/tank/Player.h"

RECORD(TypeDia, FIELDS(type, word, speakAudio, speakSecond));
RECORD(Dialoue, FIELDS(kind, typeDias));
REGISTER(Conversation, Component, FIELDS(Orvo, Bimo, TextOrvo, TextBimo, PlayerDialogues));

namespace {

constexpr float kCallSeconds = 2;
constexpr float kScreenMargin = 8;  // pixels between a bubble and the screen's edge

}  // namespace

void Conversation::OnLoaded(const Json& source) {
    // Play begins only when the bubbles have ended, so no line may be missing.
    for (int kind = 0; kind <= static_cast<int>(ChapterTargetType::FlyDistance); ++kind) {
        const auto goal = static_cast<ChapterTargetType>(kind);
        if (!FindLine(goal, RoleType::T_Tank) || !FindLine(goal, RoleType::T_Plane)) {
            source.Fail(fmt::format("{} needs a line for the tank and one for the plane", NameOf(goal)));
        }
    }
}

const TypeDia* Conversation::FindLine(ChapterTargetType goal, RoleType type) const {
    const auto lines = std::ranges::find(PlayerDialogues, goal, &Dialoue::kind);
    if (lines == PlayerDialogues.end()) {
        return nullptr;
    }
    const auto line = std::ranges::find(lines->typeDias, type, &TypeDia::type);
    return line == lines->typeDias.end() ? nullptr : &*line;
}

void Conversation::conversation(RoleType type, Vec3 position) {
    const RoleType hero = type == RoleType::T_Tank ? RoleType::T_Tank : RoleType::T_Plane;
    const TypeDia& line = *FindLine(ChapterMgr::self->SelectedChapter().chapterType, hero);
    Say(hero, line.word, position);
    SoundEffectMgr::self->SetPlayEffectAC(line.speakAudio);
    After(line.speakSecond, [this] {
        Close();
        if (Player::self) {
            Player::self->isCanShowDialogue = true;
        }
    });
}

void Conversation::SetPlaneToSky(Vec3 position) {
    WDebug::WLog("玩家失控_Conversation");
    Player::self->IsDisControl = true;
    Say(RoleType::T_Plane, "让俺出马吧！", position);
    After(kCallSeconds, [this] {
        ChapterMgr::self->ShowFlyShootModel();
        Close();
    });
}

void Conversation::Say(RoleType type, const std::string& word, Vec3 position) {
    const bool isTank = type == RoleType::T_Tank;
    Orvo->SetActive(isTank);
    Bimo->SetActive(!isTank);
    (isTank ? TextOrvo : TextBimo)->SetText(word);
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(position);
    Owner().SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));
    KeepOnTheScreen(*(isTank ? Orvo : Bimo), onScreen);
}

// A hero near the screen's edge would leave part of its words off the screen; the bubble moves in from the edge, with
// its tail still towards the hero. It is measured at its full size, as it pops up growing from its tail.
void Conversation::KeepOnTheScreen(const Object& bubble, Vec3 onScreen) {
    const std::optional<Rect> fullSize = OnTheScreen::FullSizePixels(bubble, Vec2(onScreen));
    if (!fullSize) {
        return;
    }
    const Vec2 move = OnTheScreen::MoveInto(*fullSize, kScreenMargin);
    if (move != Vec2(0)) {
        const Vec3 moved = onScreen + Vec3(move, 0);
        Owner().SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(moved), 1));
    }
}

void Conversation::Close() {
    Orvo->Hide();
    Bimo->Hide();
    Owner().Hide();
}
