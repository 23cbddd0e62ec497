// One line of the hero roster's list: a group header or a row of up to five bag entries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"

namespace wendle {

/// What a roster line is.
enum class EHeroAltarRowType : int32_t {
    Classify = 0,  ///< a group header
    Data = 1,      ///< a row of cards
};

/// A header has a group and no entries; a card row has its entries and the group `None`.
class HeroAltarRowData {
public:
    static constexpr size_t kRowSize = 5;  ///< cards in a full row

    EHeroAltarRowType RowType = EHeroAltarRowType::Data;                 ///< the line's kind
    EHeroAltarClassifyType ClassifyType = EHeroAltarClassifyType::None;  ///< the header's group
    std::optional<HeroMgr::BagItems> Datas;                              ///< a row's entries; none on headers

    /// A header of `classify`.
    HeroAltarRowData(EHeroAltarRowType rowType, EHeroAltarClassifyType classify)
        : RowType(rowType), ClassifyType(classify) {}
    /// A row of `datas`.
    explicit HeroAltarRowData(HeroMgr::BagItems datas) : Datas(std::move(datas)) {}

    /// Empties the entries and drops the list.
    void Clear() { Datas.reset(); }

    /// Appends the entries of `list` in rows of five, in order; with `withExpand` one expansion place follows the
    /// last entry.
    static void AppendRows(const HeroMgr::BagItems& list, bool withExpand,
                           std::vector<std::shared_ptr<HeroAltarRowData>>& out);
};

}  // namespace wendle
