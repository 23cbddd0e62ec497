// The system-city screens' shared naming of a city to the server.
#include "worldmap/ui/syscity/SysCityWire.h"

#include <memory>

#include "alliance/AllianceMgr.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle::syscity_wire {

// Helpers the system-city screens share: finding a city's config by its grid position, shortening
// its id, wording a log line and showing the owner alliance. They keep no state; only
// ShowOwnerAlliance finishes later, in a reply callback.
const JCSlgSystemCityData* ConfigAt(eng::Vector2Int pos) {
    return SLGHelpMgr::Instance()->GetSysCfgByPos(SlgMapTileMgr::Instance()->GridPos2ServerPos(pos));
}

// Keeps the low 32 bits: 4294967301 becomes 5, and 4294967295 becomes -1.
int32_t TargetId(int64_t uuid) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(uuid))); }

std::string NoConfigLine(const SystemCityInfo& info) {
    return "system city without data: uuId " + std::to_string(info.uuId) + " at (" + std::to_string(info.pos.x) + "," +
           std::to_string(info.pos.y) + ")";
}

void ShowOwnerAlliance(eng::Text* label, int64_t allianceId) {
    // Id 0 means no owner, so a fixed text is shown without a request.
    if (allianceId == 0) {
        widget_show::SetText(label, Localization::GetText("slg_syscity_text_70"));
        return;
    }
    // The reply may come after the label is gone, so the callback holds a Ref and tests it first.
    AllianceMgr::Instance()->ReqAllianceInfo(allianceId, "", [target = eng::Ref<eng::Text>(label)](const auto& msg) {
        if (!target) {
            return;
        }
        if (!msg || !msg->Rsp) {
            widget_show::SetText(target.get(), "请求超时");
            return;
        }
        const auto rsp = msg->template RspAs<MsgRspAllianceInfo>();
        // A reply without alliance data leaves the label as it was.
        if (!rsp || !rsp->data || !rsp->data->Union) {
            return;
        }
        const CJsonAllianceInfo& alliance = *rsp->data->Union;
        widget_show::SetText(target.get(), SlgMapTileMgr::GetServiceInfoName(static_cast<int32_t>(alliance.server_id)) +
                                               alliance.union_name);
    });
}

}  // namespace wendle::syscity_wire
