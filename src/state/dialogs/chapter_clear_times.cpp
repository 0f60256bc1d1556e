/*
 * Fills five labels once, when the dialog starts, with the summed mission times of the training
 * and the four chapters. Times that change later don't show until the component starts anew.
 */
#include "state/dialogs/chapter_clear_times.h"

#include "state/game_data.h"
#include "state/mission_keys.h"

namespace zel {
namespace {

// Gives an empty text, which blanks the label, both when the last mission is not completed and
// when the total is 0, so no zero time is shown.
std::string completionText(std::string_view chapter) {
    if (!GameDataScript::IsLastMissionCompleted(chapter, missionsPerChapter)) return "";
    const float total = GameDataScript::getChapterTotalTime(chapter, missionsPerChapter);
    return total > 0 ? "Completed: " + timerText(total) : "";
}

}  // namespace

void ChapterClearTimes::describe(Type<ChapterClearTimes>& type) {
    type.field("clearTime_Training", &ChapterClearTimes::clearTime_Training).required();
    type.field("clearTime_Chapter1", &ChapterClearTimes::clearTime_Chapter1).required();
    type.field("clearTime_Chapter2", &ChapterClearTimes::clearTime_Chapter2).required();
    type.field("clearTime_Chapter3", &ChapterClearTimes::clearTime_Chapter3).required();
    type.field("clearTime_Chapter4", &ChapterClearTimes::clearTime_Chapter4).required();
}

void ChapterClearTimes::onStart() {
    // The strings are the chapter keys used for the lookup, not captions.
    clearTime_Training->text = completionText("Training");
    clearTime_Chapter1->text = completionText("Chapter1");
    clearTime_Chapter2->text = completionText("Chapter2");
    clearTime_Chapter3->text = completionText("Chapter3");
    clearTime_Chapter4->text = completionText("Chapter4");
}

}  // namespace zel
