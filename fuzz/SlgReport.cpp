// Fuzz target: the content of one world-map report as the server sends it (the body, its players
// and their alliances). Any input builds its sections without failing; the title comes first and
// the sections follow in display order; each participant's kills by kind and level add up to its
// kills whenever it has a listed troop and kills to share.
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "support/FuzzSupport.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"

using namespace wendle;

namespace {

void CheckKills(const std::vector<std::shared_ptr<ReportUnitKillData>>& lines) {
    for (const auto& line : lines) {
        if (line->killNum < 0 || line->allUnit.empty()) {
            continue;
        }
        const int64_t sum = std::accumulate(line->allUnit.begin(), line->allUnit.end(), int64_t{0},
                                            [](int64_t s, const auto& entry) { return s + entry->kill; });
        fuzz::Check(sum == line->killNum, "the kills by kind and level add up to the participant's");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::QuietLog();
        return true;
    }();
    (void)ready;
    static eng::Engine engine;
    auto rsp = eng::json::ParseRecord<MsgRspSlgBattleReportRsp>(R"({"code":0,"data":)" +
                                                                std::string(fuzz::AsText(data, size)) + "}");
    if (!rsp) {
        return 0;
    }
    SlgBattleLogDetailData detail;
    detail.SetSvrData(**rsp);
    const auto& sections = detail.ShowInfos();
    fuzz::Check(!sections.empty() && sections.front()->ContentType == EReportContentType::Title, "the title first");
    for (size_t i = 1; i < sections.size(); ++i) {
        fuzz::Check(sections[i - 1]->Order <= sections[i]->Order, "sections in display order");
        if (const auto* kills = dynamic_cast<const SlgReportKillData*>(sections[i].get())) {
            CheckKills(kills->selfUnitKillData());
            CheckKills(kills->targetUnitKillData());
        }
    }
    return 0;
}
