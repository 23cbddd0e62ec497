// The march road: the map entered from the hall, the march set-up opened with the request the creep pop-up prepares,
// its first fill, the march button pressed through the presser, and what goes to the server and comes back.
#include "MarchRoad.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"

namespace wendle::app {
namespace {

constexpr const char* kDialog = "UISlgGoOutTo";

void Print(const std::string& line) {
    std::printf("road march: %s\n", line.c_str());
    std::fflush(stdout);
}

bool Await(eng::Engine& engine, const std::function<bool()>& done, const std::string& what) {
    return AwaitOrSay(engine, MarchRoad::kStepSeconds, done, what, Print);
}

std::string Cell(eng::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

UISlgGoOutTo* ShownDialog() {
    CUIManager* ui = CUIManager::Current();
    auto* dialog = ui ? dynamic_cast<UISlgGoOutTo*>(ui->Get(kDialog)) : nullptr;
    return dialog && dialog->IsShow() ? dialog : nullptr;
}

/// Counts the march answers the map announces.
class MarchEvents : public CEventOwner {
public:
    MarchEvents() {
        CEventManager::RegEventHandler<CEvent::SlgMarchSuccess>(
            this, [this](const EventSender&, const CEvent::SlgMarchSuccess&) { ++marched; });
    }
    ~MarchEvents() { CEventManager::UnregEventHandler(this); }
    MarchEvents(const MarchEvents&) = delete;
    MarchEvents& operator=(const MarchEvents&) = delete;
    int marched = 0;
};

/// The creep nearest the own city, or null.
std::shared_ptr<SlgEnemyInfo> NearestCreep() {
    const eng::Vector2Int home = SlgMapTileMgr::Instance()->GetMyPos();
    std::shared_ptr<SlgEnemyInfo> best;
    int64_t bestDistance = 0;
    for (const auto& [cell, creep] : SlgEnemyInfoManager::Instance()->EnemyDataDic()) {
        const int64_t dx = cell.x - home.x;
        const int64_t dy = cell.y - home.y;
        if (creep && creep->cJzoneUnitData && (!best || dx * dx + dy * dy < bestDistance)) {
            best = creep;
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

}  // namespace

int MarchRoad::Run(eng::Engine& engine) {
    RoadFrames frames;
    MarchEvents events;
    eng::UiPresser presser = RoadPresser(engine);
    // The hall asks for the activities when it is shown; the map's own activity is one of them.
    ActivityMgr::Instance()->ReqActivityConfig(false);
    if (!Await(
            engine, [] { return ActivityMgr::Instance()->IsActivityOpen(UISlgMain::kMapActivityId); },
            "open map activity")) {
        return 1;
    }
    SLGMainMgr::Instance()->GoSlgMapCity();
    LoadSlgMapMgr* loader = LoadSlgMapMgr::Instance();
    if (!Await(
            engine,
            [loader] {
                return loader->isLoadedMap && loader->isEnterMap && UISlgMain::Instance() &&
                       UISlgMain::Instance()->IsShow() && NearestCreep() != nullptr;
            },
            "map with a creep")) {
        return 1;
    }
    const std::shared_ptr<SlgEnemyInfo> creep = NearestCreep();
    const ZoneUnitData& unit = *creep->cJzoneUnitData;
    Print("the nearest creep " + std::to_string(unit.uuid) + " at cell " + Cell(creep->Pos));

    // The request as the creep pop-up prepares it.
    auto request = std::make_shared<SlgReqMarchData>();
    request->player_id = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    request->point = std::make_shared<Pos>(Pos{creep->Pos.x, creep->Pos.y});
    request->target_id = unit.uuid;
    request->marchType = static_cast<int32_t>(PathType::Monster);
    request->targetType = 4;
    request->targetSubType = unit.subType;
    request->mult = creep->mult;
    CUIManager::Current()->OpenUI(kDialog, MarchContext(request), true);
    if (!Await(
            engine, [] { return ShownDialog() && ShownDialog()->Model()->GoOutSoldierCnt() > 0; },
            "filled march set-up")) {
        return 1;
    }
    UISlgGoOutTo* dialog = ShownDialog();
    const UISlgGoOutModel* model = dialog->Model();
    const UIGoOutSoldierList* column = dialog->SoldierList();
    Print("limit " + std::to_string(model->GoOutNumberLimit()) + " chosen " + std::to_string(model->GoOutSoldierCnt()) +
          " power " + std::to_string(model->GoOutSolderFighting()) + " load " +
          std::to_string(model->GoOutSolderWeight()) + " time " +
          (column && column->_txtTimeCnt ? column->_txtTimeCnt->text() : std::string("<none>")));
    std::string heroes;
    for (const auto& [slot, id] : model->SelectHeroIds()) {
        heroes += (heroes.empty() ? "" : ", ") + std::to_string(slot) + ": " + std::to_string(id);
    }
    Print("heroes: " + (heroes.empty() ? std::string("none") : heroes));
    std::string kinds;
    for (const auto& s : model->SelectSoldier()) {
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(s->type) + " x " + std::to_string(s->number);
    }
    Print("soldiers: " + kinds);

    if (!PressWhenFree(engine, presser, "UISlgGoOutTo/goRight/_btnGoOut", kStepSeconds, Print)) {
        return 1;
    }
    Print("march button pressed");
    if (!AwaitRequest(engine, frames, "game.slgMarch", kStepSeconds, Print) ||
        !Await(
            engine, [&] { return !frames.replies["game.slgMarch"].empty(); }, "march reply")) {
        return 1;
    }
    Print("<- game.slgMarch " + frames.replies["game.slgMarch"].front());
    if (!Await(
            engine, [&] { return events.marched > 0; }, "SlgMarchSuccess")) {
        return 1;
    }
    Print("event SlgMarchSuccess");
    Print(std::string("dialog ") + (ShownDialog() ? "still shown" : "closed"));
    return ShownDialog() ? 1 : 0;
}

}  // namespace wendle::app
