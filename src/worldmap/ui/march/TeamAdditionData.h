// One section of the march bonus breakdown: its title and its rows of a label and a value.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wendle {

/// The rows keep the order they were added in. Two rows whose labels read the same (two label keys with one text in
/// a language) stay two rows: the breakdown shows both values rather than losing one or refusing to open.
class TeamAdditionData {
public:
    using Row = std::pair<std::string, std::string>;  ///< label text, value text

    std::string titleName;        ///< the section's title
    std::vector<Row> dictionary;  ///< the rows, in insertion order

    /// Appends the row `label` -> `value`.
    void Add(std::string label, std::string value) { dictionary.emplace_back(std::move(label), std::move(value)); }
};

}  // namespace wendle
