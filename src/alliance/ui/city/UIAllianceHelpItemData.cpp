// The help row's requester name.
#include "alliance/ui/city/UIAllianceHelpItemData.h"

#include "alliance/AllianceMgr.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

// Looks the requester up by player id on each call, so nothing is cached here; without a request
// the name is empty.
std::string UIAllianceHelpItemData::Name() const {
    if (!svrData) {
        return {};
    }
    const auto member = AllianceMgr::Instance()->GetMembers(svrData->player_id);
    return member ? member->name : std::string();
}

}  // namespace wendle
