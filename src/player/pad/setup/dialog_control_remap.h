#pragma once

#include "platform/ui.h"

namespace zel {

/// Asks for the new input during a scan, and shows the answer. It waits outside the view.
class DialogControlRemap final : public Component {
public:
    static void describe(Type<DialogControlRemap>& type);

    Ref<Text> buttonToMapText;
    Ref<Text> keyPressedText;

    void showDialog(std::string_view entryName);
    void hideDialog(float delay);
};

}  // namespace zel
