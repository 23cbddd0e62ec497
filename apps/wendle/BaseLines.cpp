// The home base's lines of the client.
#include "BaseLines.h"

#include "base/MapBuffMgr.h"

namespace wendle::app {

std::string DescribeBuffs() {
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    size_t working = 0;
    for (const auto& [id, buff] : buffs.OwnerMapBuffs()) {
        working += buff->IsBuffValid() ? 1 : 0;
    }
    return "buffs: " + std::to_string(buffs.OwnerMapBuffs().size()) + " owned, " + std::to_string(working) + " working";
}

}  // namespace wendle::app
