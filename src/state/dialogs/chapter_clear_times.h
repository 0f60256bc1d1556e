#pragma once

#include "platform/ui.h"

namespace zel {

/// Shows the total time of each completed chapter.
class ChapterClearTimes final : public Component {
public:
    static void describe(Type<ChapterClearTimes>& type);

    Ref<Text> clearTime_Training;
    Ref<Text> clearTime_Chapter1;
    Ref<Text> clearTime_Chapter2;
    Ref<Text> clearTime_Chapter3;
    Ref<Text> clearTime_Chapter4;

private:
    void onStart() override;
};

}  // namespace zel
