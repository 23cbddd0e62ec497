// One section of the props bag: a bag type with its title and explanation keys, and the item types it lists.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wendle {

/// `ShowType`: the bag type of an item (the item row's `bagtype`).
enum class ShowType : int32_t {
    Prop = 1,
    Acc = 2,
    Coin = 3,
    Unlock = 4,
    Power = 5,
    Book = 6,
    ResCard = 7,
    TimeSpeed = 8,
    Token = 9,
    Gift = 10,
};

/// A section of the props bag; other features build one to read its list.
struct BagPropItemData {
    ShowType showType = ShowType::Prop;
    std::string titleLanKey;      ///< the title's text key
    std::string decLanKey;        ///< the explanation's text key
    bool isShowEmptyProp = true;  ///< types not owned are listed too

    BagPropItemData() = default;
    BagPropItemData(ShowType type, std::string title, std::string dec, bool showEmpty = true)
        : showType(type), titleLanKey(std::move(title)), decLanKey(std::move(dec)), isShowEmptyProp(showEmpty) {}

    /// `propList`, worked out on every read: the item type ids of the bag type in item-table order (a gift once per
    /// owned stack), without those owned less than once when empty types are not shown.
    [[nodiscard]] std::vector<int32_t> propList() const;
};

}  // namespace wendle
