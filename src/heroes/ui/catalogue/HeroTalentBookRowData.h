// One row of the talent book: up to a row's worth of talents.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wendle {

class TalentData;

/// The talent book's row record; the book builds one per row of talents.
class HeroTalentBookRowData {
public:
    std::optional<std::vector<std::shared_ptr<TalentData>>> Datas;  ///< the row's talents

    HeroTalentBookRowData() = default;
    /// A row of `datas`.
    explicit HeroTalentBookRowData(std::vector<std::shared_ptr<TalentData>> datas) : Datas(std::move(datas)) {}

    /// Empties the talents and drops the list.
    void Clear() { Datas.reset(); }
};

}  // namespace wendle
