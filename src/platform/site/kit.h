#pragma once

#include <map>

#include "platform/site/styles.h"

namespace zel::site {

/// The styles and legend that a site can use: those of its theme, the themes that one extends, and its own.
/// A style is read when first asked for, and lives as long as the kit. Everything here throws `ContentError`.
class Kit {
public:
    explicit Kit(const Data& site);
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    const GroundStyle* ground(const Data& name);
    const WallStyle* wall(const Data& name);
    const BlockStyle* block(const Data& name);
    const BridgeStyle* bridge(const Data& name);
    const Piece* piece(const Data& name);
    /// From one name or a list of them.
    Pieces pieces(const Data& names);
    /// Null for a character that is not in the legend.
    const Tile* tile(char symbol);
    /// Nothing for an interior.
    std::optional<Outside> outside();

    Paint paint(const Data& value) const { return palette.require(value.text(), value); }
    Color color(const Data& value) const { return paint(value).color; }
    /// A top-level value of the site, or else of its theme.
    Data setting(std::string_view key) const { return merged[key]; }

private:
    template <class Style>
    using Shelf = std::map<std::string, Style, std::less<>>;

    template <class Style>
    const Style* find(Shelf<Style>& shelf, std::string_view table, const Data& name, Style (Kit::*read)(const Data&));
    Data definition(std::string_view table, const Data& name, int depth = 0) const;
    std::vector<Color> colors(const Data& values) const;

    GroundStyle readGround(const Data& data);
    WallStyle readWall(const Data& data);
    BlockStyle readBlock(const Data& data);
    Facade readFacade(const Data& data);
    BridgeStyle readBridge(const Data& data);
    Piece readPiece(const Data& name, const Data& data);
    Tile readTile(const Data& data);

    Data merged;
    Palette palette;
    Shelf<GroundStyle> grounds;
    Shelf<WallStyle> walls;
    Shelf<BlockStyle> blocks;
    Shelf<BridgeStyle> bridges;
    Shelf<Piece> knownPieces;
    std::map<char, Tile> tiles;
};

/// `over` laid on `under`: maps are merged to `depth` levels, and anything else is replaced.
Data overlaid(const Data& under, const Data& over, int depth = 1);
/// A map without some of its keys.
Data without(const Data& map, std::initializer_list<std::string_view> keys);

}  // namespace zel::site
