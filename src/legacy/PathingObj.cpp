// PathingObj: appending the adjusted targets to a route.
#include "legacy/PathingObj.h"

#include "legacy/CommonUtil.h"
#include "legacy/Pathing.h"

namespace wendle::legacy {

void PathingObj::AmendTarget(std::vector<eng::Vector2>& waypoints) {
    if (m_arrAdjustedTarget.empty()) {
        return;
    }
    for (auto it = m_arrAdjustedTarget.rbegin(); it != m_arrAdjustedTarget.rend(); ++it) {
        waypoints.push_back(CommonUtil::Iso2Screen(Pathing::FromGrid(*it)));
    }
    m_arrAdjustedTarget.clear();
}

}  // namespace wendle::legacy
