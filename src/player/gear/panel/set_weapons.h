#pragma once

#include "platform/scene.h"

namespace zel {

/// On the gear panel: switches every slot off, and leaves only the buttons of the loadout, closed up to the front.
/// It finds the sub-panels and buttons below it by their names.
class SetWeapons final : public Component {
public:
    static void describe(Type<SetWeapons>& type);

    void setArmorItemsData();

private:
    void onStart() override;

    void layOutRow(std::string_view rowName, std::string_view itemPrefix, std::string_view slideName, bool isUsable);
    Object& part(std::string_view partName) const { return *object().descendant(partName); }
};

}  // namespace zel
