/*
 * Resolves style names to finished styles for one site. The constructor lays the site over its
 * theme, and that over the themes it extends, into one merged map. A request then looks on its
 * shelf by name, and on a miss follows the `like` chain, hands the result to a read method and
 * stores what comes back. Shelves are `std::map`s from which nothing is removed, so pointers
 * already handed out stay valid while more styles are read.
 */
#include "platform/site/kit.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/content.h"

namespace zel::site {
namespace {

// Depths 0 to 16 pass and 17 fails, so a loop of names ends in a content error instead of endless
// recursion.
constexpr int maxInheritance = 16;

/// Styles change key by key; a legend entry is replaced whole.
Data layered(const Data& under, const Data& over) {
    const Data legend = overlaid(under["legend"], over["legend"]);
    // Three levels reach table, style and key: a site that sets only the height of one wall style
    // keeps that style's other keys. A map or list held by such a key is replaced whole.
    const Data merged = overlaid(under, over, 3);
    return legend ? overlaid(merged, over.withEntries({{"legend", legend}})) : merged;
}

Data loadTheme(const Data& name, int depth) {
    if (depth > maxInheritance) name.fail("this theme extends itself");
    const Data theme = content::load("themes", name.text(), name);
    theme.allowKeys({"extends", "light", "palette", "grounds", "walls", "blocks", "bridges", "pieces", "legend",
                     "outside", "rolling", "ceiling"});
    const Data bases = theme["extends"];
    if (bases.isScalar()) return layered(loadTheme(bases, depth + 1), theme);
    Data merged = theme.withEntries({});
    // Later bases win over earlier ones, and the theme itself wins over them all. Without
    // `extends` there are no items, and the theme lands on an empty map.
    for (const Data& base : bases.items()) merged = layered(merged, loadTheme(base, depth + 1));
    return layered(merged, theme);
}

std::vector<std::string> keysOf(const Data& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map.entries()) keys.push_back(entry.first);
    return keys;
}

}  // namespace

Data overlaid(const Data& under, const Data& over, int depth) {
    if (!over) return under;
    if (depth == 0 || !under.isMap() || !over.isMap()) return over;
    std::vector<Data::Entry> entries(under.entries().begin(), under.entries().end());
    for (const auto& [key, value] : over.entries()) {
        const auto known = std::ranges::find(entries, key, &Data::Entry::first);
        if (known == entries.end()) {
            entries.emplace_back(key, value);
        } else {
            // A key that is present but empty clears what was inherited; passing it on to
            // `overlaid` would keep the old value.
            known->second = value ? overlaid(known->second, value, depth - 1) : value;
        }
    }
    return over.withEntries(std::move(entries));
}

Data without(const Data& map, std::initializer_list<std::string_view> keys) {
    std::vector<Data::Entry> kept;
    for (const auto& entry : map.entries()) {
        if (std::ranges::find(keys, entry.first) == keys.end()) kept.push_back(entry);
    }
    return map.withEntries(std::move(kept));
}

Kit::Kit(const Data& site) : merged(layered(loadTheme(site.require("theme"), 0), site)) {
    if (merged["palette"]) palette = merged["palette"].as<Palette>();
}

Data Kit::definition(std::string_view table, const Data& name, int depth) const {
    if (depth > maxInheritance) name.fail("this style is like itself");
    const Data entries = merged[table];
    const Data found = name.isMap() ? name : entries[name.text()];
    if (!found) {
        name.fail(fmt::format("there is no '{}' among the {}{}", name.text(), table,
                              suggestNearest(name.text(), keysOf(entries))));
    }
    if (!found.isMap() || !found["like"]) return found;
    const Data base = definition(table, found["like"], depth + 1);
    const Data own = without(found, {"like"});
    // A base that is a plain value stands for a model: if `barrel` is just `cask`, a style like
    // `barrel` with its own `stops` becomes `model: cask` plus those `stops`.
    return overlaid(base.isMap() ? base : found.withEntries({{"model", base}}), own);
}

template <class Style>
const Style* Kit::find(Shelf<Style>& shelf, std::string_view table, const Data& name, Style (Kit::*read)(const Data&)) {
    if (!name) return nullptr;
    if (const auto known = shelf.find(name.text()); known != shelf.end()) return &known->second;
    return &shelf.emplace(name.text(), (this->*read)(definition(table, name))).first->second;
}

const GroundStyle* Kit::ground(const Data& name) {
    return find(grounds, "grounds", name, &Kit::readGround);
}

const WallStyle* Kit::wall(const Data& name) {
    return find(walls, "walls", name, &Kit::readWall);
}

const BlockStyle* Kit::block(const Data& name) {
    return find(blocks, "blocks", name, &Kit::readBlock);
}

const BridgeStyle* Kit::bridge(const Data& name) {
    return find(bridges, "bridges", name, &Kit::readBridge);
}

const Piece* Kit::piece(const Data& name) {
    if (!name) return nullptr;
    if (const auto known = knownPieces.find(name.text()); known != knownPieces.end()) return &known->second;
    // Unlike the other tables, `pieces` need not list the name: an empty definition makes
    // `readPiece` take the name itself as the model.
    const Data data = merged["pieces"][name.text()] ? definition("pieces", name) : name.withEntries({});
    return &knownPieces.emplace(name.text(), readPiece(name, data)).first->second;
}

Pieces Kit::pieces(const Data& names) {
    if (names.isScalar()) return {piece(names)};
    Pieces found;
    // An empty item in the list gives a null piece, so users of the result must check what they
    // pick.
    for (const Data& name : names.items()) found.push_back(piece(name));
    return found;
}

const Tile* Kit::tile(char symbol) {
    if (const auto known = tiles.find(symbol); known != tiles.end()) return &known->second;
    const Data entry = merged["legend"][std::string(1, symbol)];
    if (!entry) return nullptr;
    const Data data = entry.isMap() ? definition("legend", entry) : entry.withEntries({{"model", entry}});
    return &tiles.emplace(symbol, readTile(data)).first->second;
}

std::vector<Color> Kit::colors(const Data& values) const {
    if (values.isScalar()) return {color(values)};
    std::vector<Color> found;
    for (const Data& value : values.items()) found.push_back(color(value));
    // `readBlock` takes the first colour without checking, so the result must never be empty.
    if (found.empty()) values.fail("expected at least one colour");
    return found;
}

}  // namespace zel::site
