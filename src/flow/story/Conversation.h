#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"
#include "state/RoleType.h"

class Text;

/// What one of the two heroes says.
struct TypeDia {
    RoleType type = RoleType::T_Tank;
    std::string word;
    AudioClip speakAudio;
    float speakSecond = 0;
};

/// The opening lines of the chapters with one kind of goal.
struct Dialoue {
    ChapterTargetType kind = ChapterTargetType::Resuce_Animal;
    List<TypeDia> typeDias;
};

/// A speech bubble over the tank or the plane, from the UI pool. The game goes on meanwhile.
class Conversation : public Component {
public:
    Ref<Object> Orvo;  // the tank driver's bubble
    Ref<Object> Bimo;  // the pilot's
    Ref<Text> TextOrvo;
    Ref<Text> TextBimo;
    List<Dialoue> PlayerDialogues;

    /// Says that hero's line for this chapter's goal, and then lets the tank go on with the level's opening.
    void conversation(RoleType type, Vec3 position);

    /// The pilot's call, after which the fly mode begins.
    void SetPlaneToSky(Vec3 position);

private:
    void OnLoaded(const Json& source) override;

    const TypeDia* FindLine(ChapterTargetType goal, RoleType type) const;
    void Say(RoleType type, const std::string& word, Vec3 position);
    void KeepOnTheScreen(const Object& bubble, Vec3 onScreen);
    void Close();
};
