// One line of the recruitment pool information: a header, a row of up to five heroes or a row of up to eight items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wendle {

class HeroData;
class PropData;

/// What a pool information line is.
enum class EHeroLotRowType : int32_t {
    Classify = 0,  ///< a header
    HeroData = 1,  ///< a row of heroes
    PropData = 2,  ///< a row of items
};

/// A header has its quality (and `TagProp` over the items); a row has its heroes or its items.
class HeroLotRowData {
public:
    static constexpr size_t kHeroRowSize = 5;  ///< heroes in a full row
    static constexpr size_t kPropRowSize = 8;  ///< items in a full row

    EHeroLotRowType RowType = EHeroLotRowType::HeroData;                      ///< the line's kind
    int32_t Quality = 1;                                                      ///< a header's quality
    std::optional<std::vector<std::shared_ptr<wendle::HeroData>>> Datas;      ///< a hero row's heroes
    std::optional<std::vector<std::shared_ptr<wendle::PropData>>> PropDatas;  ///< an item row's items
    bool TagProp = false;                                                     ///< the header of the items

    /// A line of `rowType`, `quality` and the items flag.
    HeroLotRowData(EHeroLotRowType rowType, int32_t quality, bool tagProp)
        : RowType(rowType), Quality(quality), TagProp(tagProp) {}
    /// A hero row.
    explicit HeroLotRowData(std::vector<std::shared_ptr<wendle::HeroData>> datas)
        : RowType(EHeroLotRowType::HeroData), Datas(std::move(datas)) {}
    /// An item row.
    explicit HeroLotRowData(std::vector<std::shared_ptr<wendle::PropData>> propDatas)
        : RowType(EHeroLotRowType::PropData), PropDatas(std::move(propDatas)) {}

    /// Empties and drops both lists.
    void Clear() {
        Datas.reset();
        PropDatas.reset();
    }
};

}  // namespace wendle
