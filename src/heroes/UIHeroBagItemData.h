// One cell of the hero bag: an owned hero, a prop that belongs to heroes (a fragment or experience
// material), or a placeholder cell, with the values the bag lists sort, group and show by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

class HeroData;
struct PropData;

/// The altar's groups of filled cells.
enum class EHeroAltarClassifyType : int32_t {
    None = 0,
    Hero = 1,
    Piece = 2,
    Power = 3,
};

/// A cell is rebuilt, not updated, when the bag changes: its sort values and kind flags are read
/// once and kept.
class UIHeroBagItemData {
public:
    static constexpr int64_t ExtandId = -1;  // the bag-expansion cell
    static constexpr int64_t NullId = -2;    // an empty cell

    int64_t id = 0;
    bool isHero = false;

    UIHeroBagItemData() = default;
    UIHeroBagItemData(int64_t cellId, bool hero) : id(cellId), isHero(hero) {}

    [[nodiscard]] bool isNull() const { return id == NullId; }
    [[nodiscard]] bool isExtand() const { return id == ExtandId; }
    [[nodiscard]] bool isNotEmpty() const { return id > 0; }
    [[nodiscard]] bool IsPatch() const { return !isHero; }
    [[nodiscard]] bool IsHero();
    [[nodiscard]] bool IsPiece();
    [[nodiscard]] bool IsPower();
    [[nodiscard]] bool IsMaterial();

    /// The owned hero of a hero cell (none when gone); for a prop cell a template of the prop's
    /// hero type, built once.
    [[nodiscard]] std::shared_ptr<HeroData> GetHeroData();
    [[nodiscard]] std::shared_ptr<PropData> GetPropData() const;
    [[nodiscard]] int32_t PropCount() const;

    [[nodiscard]] int32_t HeroSortValue() const { return isHero ? 1 : 0; }
    [[nodiscard]] int32_t FightSortValue();
    [[nodiscard]] int32_t Level();
    [[nodiscard]] int32_t Quality();
    /// Reads the three sort values not read yet (fight, level, quality) with one look-up of the
    /// hero or the prop, as a sort over every cell does.
    void ReadSortValues();
    [[nodiscard]] int32_t GetStar();
    [[nodiscard]] bool IsCanRankUp();
    [[nodiscard]] std::string GetIconName();
    [[nodiscard]] std::string GetIconPath();

private:
    /// The hero type of the cell: the hero's, or the prop's; 0 without either.
    [[nodiscard]] int32_t HeroType();

    std::shared_ptr<HeroData> _heroData;
    int32_t _level = -1;
    int32_t _quality = -1;
    int32_t _heroTag = -1;
    int32_t _pieceTag = -1;
    int32_t _powerTag = -1;
    int32_t _fightSortValue = -1;
};

}  // namespace wendle
