#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Text;

/// The three goal lines of a result screen, and the stars that they are worth.
class SettleTarget : public Component {
public:
    List<Ref<Object>> targetList;
    List<Ref<Text>> targetTexts;  // the first has the colour of a goal that was missed, the second of one that was met
    List<Ref<Object>> targetGet;

    /// The stars that the selected chapter has just earned.
    static int getSettleTarget(bool success);

    void showSettleTarget(bool success, bool endLess);
    void hideTransform();

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;

    void WriteEndlessLines();
    void WriteChapterLines(bool success);
    Routine showAni();

    Color noColor;
    Color getColor;
};
