/*
 * Fills an overlay with rows, seven to a column, and centres the block on the origin of its list.
 */
#include "platform/phone/list_screen.h"

#include "platform/phone/overlay.h"

namespace zel {
namespace {

constexpr int rowsPerColumn = 7;
constexpr float rowPitch = 0.46f;
constexpr float columnPitch = 4.1f;
constexpr float singleColumnScale = 1.35f;

void addRow(Object& list, const ListRow& content, Vec2 place) {
    Object& row = scene::copy(scene::prefab(content.isEarned ? "services_row_earned" : "services_row"));
    row.setName(content.title);
    row.setParent(list);
    row.setLocalPosition({place, 0});
    row.child("Title")->get<Text>()->text = content.title;
    row.child("Description")->get<Text>()->text = content.description;
    row.child("Value")->get<Text>()->text = content.value;
}

}  // namespace

void showListScreen(const std::string& title, const std::vector<ListRow>& rows) {
    // A second request while the screen is up is ignored. This works because Overlay::open gives
    // the copy its prefab's own name.
    if (scene::find("/ServicesScreen")) return;
    Object& screen = Overlay::open("services_screen").object();
    screen.descendant("Heading")->get<Text>()->text = title;

    Object& list = *screen.descendant("Rows");
    const int count = static_cast<int>(rows.size());
    // Rounds up: 8 rows make (8 + 6) / 7 = 2 columns.
    const int columns = (count + rowsPerColumn - 1) / rowsPerColumn;
    // With 8 rows the middle is (0.5, 3), so the last row, in cell (1, 0), lands at (2.05, 1.38).
    // The pitch is negative because rows run downwards.
    const Vec2 middle = Vec2(columns - 1, std::min(count, rowsPerColumn) - 1) / 2.0f;
    for (int index = 0; index < count; ++index) {
        const Vec2 cell(index / rowsPerColumn, index % rowsPerColumn);
        addRow(list, rows[index], (cell - middle) * Vec2{columnPitch, -rowPitch});
    }
    if (columns == 1) list.setLocalScale({singleColumnScale, singleColumnScale, 1});
}

}  // namespace zel
