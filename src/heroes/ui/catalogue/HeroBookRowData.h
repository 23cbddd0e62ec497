// One line of the hero book: a quality header or a row of up to five hero types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wendle {

class HeroData;

/// What a book line is.
enum class EHeroBookRowType : int32_t {
    Classify = 0,  ///< a quality header
    Data = 1,      ///< a row of heroes
};

/// A header has its quality and no heroes; a row has its heroes.
class HeroBookRowData {
public:
    static constexpr size_t kRowSize = 5;  ///< heroes in a full row

    EHeroBookRowType RowType = EHeroBookRowType::Data;            ///< the line's kind
    int32_t Quality = 1;                                          ///< a header's quality
    std::optional<std::vector<std::shared_ptr<HeroData>>> Datas;  ///< a row's heroes; none on headers

    /// A line of `rowType` and `quality`.
    explicit HeroBookRowData(EHeroBookRowType rowType, int32_t quality = 1) : RowType(rowType), Quality(quality) {}
    /// A row of `datas`.
    explicit HeroBookRowData(std::vector<std::shared_ptr<HeroData>> datas) : Datas(std::move(datas)) {}

    /// Empties the heroes and drops the list.
    void Clear() { Datas.reset(); }
};

}  // namespace wendle
