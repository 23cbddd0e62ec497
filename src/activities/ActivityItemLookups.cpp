// The item look-ups' ores-war answers.
#include "activities/ActivityItemLookups.h"

#include <memory>

#include "activities/OresWarMgr.h"

namespace wendle {

void ActivityItemLookups::Install() { ItemLookups::Install(std::make_shared<ActivityItemLookups>()); }

// The question is handed on unchanged. This class keeps no levels of its own, so there is no copy
// to bring up to date.
int32_t ActivityItemLookups::GetLevelFromArr(int32_t page, int32_t hold, int32_t battleGroupType) {
    return OresWarMgr::Instance()->GetLevelFromArr(page, hold, battleGroupType);
}

}  // namespace wendle
