// The roster's rows of five.
#include "heroes/ui/altar/HeroAltarRowData.h"

#include <algorithm>

namespace wendle {

// Cuts a flat entry list into rows of at most `kRowSize`, added behind whatever `out` already
// holds. Twelve entries give rows of 5, 5 and 2; an empty list gives no row unless the expansion
// place is asked for.
void HeroAltarRowData::AppendRows(const HeroMgr::BagItems& list, bool withExpand,
                                  std::vector<std::shared_ptr<HeroAltarRowData>>& out) {
    HeroMgr::BagItems entries = list;
    if (withExpand) {
        entries.push_back(std::make_shared<UIHeroBagItemData>(UIHeroBagItemData::ExtandId, false));
    }
    for (size_t start = 0; start < entries.size(); start += kRowSize) {
        const size_t end = std::min(entries.size(), start + kRowSize);
        out.push_back(std::make_shared<HeroAltarRowData>(HeroMgr::BagItems(
            entries.begin() + static_cast<std::ptrdiff_t>(start), entries.begin() + static_cast<std::ptrdiff_t>(end))));
    }
}

}  // namespace wendle
