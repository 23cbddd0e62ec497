// The item list of one props bag section.
#include "player/items/BagPropItemData.h"

#include <algorithm>

#include "player/items/PropMgr.h"

namespace wendle {

std::vector<int32_t> BagPropItemData::propList() const {
    PropMgr* mgr = PropMgr::Instance();
    if (!mgr) {
        return {};
    }
    std::vector<int32_t> ids = mgr->GetShowPropConfig(static_cast<int32_t>(showType));
    if (!isShowEmptyProp) {
        std::erase_if(ids, [mgr](int32_t id) { return mgr->GetPropsCountById(id) < 1; });
    }
    return ids;
}

}  // namespace wendle
