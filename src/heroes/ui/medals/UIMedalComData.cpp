// The medal list's row record.
#include "heroes/ui/medals/UIMedalComData.h"

#include <memory>

#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"

namespace wendle {

// Asks MedalMgr afresh for each id and stops at the first hit; an id that yields null is skipped,
// so an empty list gives false.
bool UIMedalComData::IsHaveRed() const {
    if (type == kTitle) {
        return false;
    }
    for (const int32_t id : showID) {
        const std::shared_ptr<MedalData> medal = MedalMgr::Instance()->GetMedalData(id);
        if (medal && (medal->IsCanUnlock() || medal->IsCanUp())) {
            return true;
        }
    }
    return false;
}

}  // namespace wendle
