// The alliance war's base data as the alliance record and the push hand it over.
#include "alliance/AllianceWarMgr.h"

#include <utility>

#include "net/records/AllianceRecords.gen.h"

namespace wendle {

void AllianceWarMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    (void)login;  // the war's own state comes with the alliance record
}

void AllianceWarMgr::UpdateBaseData(std::shared_ptr<CJsonAllianceWarBase> data) { _baseData = std::move(data); }

void AllianceWarMgr::ClearData() { _baseData.reset(); }

}  // namespace wendle
