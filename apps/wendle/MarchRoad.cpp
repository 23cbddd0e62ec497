// The march road: the map entered from the hall, a stranger's city tapped and its pop-up's attack button pressed, the
// march set-up it opens with its first fill, the march button pressed through the presser, and what goes to the
// server and comes back.
#include "MarchRoad.h"

#include <any>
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
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/tiles/UISlgCity.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgCityVisualManager.h"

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

/// The shown city pop-up, or null.
UISlgCity* ShownCityPopup() {
    CUIManager* ui = CUIManager::Current();
    auto* popup = ui ? dynamic_cast<UISlgCity*>(ui->Get("UISlgCity")) : nullptr;
    return popup && popup->IsShow() ? popup : nullptr;
}

/// The shown city of another player, nearest cell first; null when none is shown.
SlgCityController* StrangersCity() {
    const int64_t me = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    for (const auto& [cell, object] : SlgCityVisualManager::Instance()->CityInstances()) {
        auto* city = object ? object->GetComponent<SlgCityController>() : nullptr;
        if (city && city->_info.playerId != 0 && city->_info.playerId != me) {
            return city;
        }
    }
    return nullptr;
}

/// Taps a stranger's city, tells what its pop-up offers and the requests it sent, and presses its attack button,
/// which opens the march set-up on that city.
bool TapStrangersCity(eng::Engine& engine, eng::UiPresser& presser, RoadFrames& frames) {
    if (!Await(
            engine, [] { return StrangersCity() != nullptr; }, "stranger's city")) {
        return false;
    }
    const size_t states = frames.Sent("game.slgState");
    StrangersCity()->OnColliderTap();
    if (!Await(
            engine,
            [&] {
                return ShownCityPopup() && frames.Sent("game.slgState") > states &&
                       frames.Sent("slg.getGarrisionData") > 0;
            },
            "city pop-up")) {
        return false;
    }
    UISlgCity* popup = ShownCityPopup();
    static constexpr const char* kRelations[] = {"None", "Self", "Other", "Union"};
    std::string buttons;
    for (const char* name : {"btnDetective", "btnLoot", "btnSupport", "btnReinforcements", "btnInfo", "btnRecall",
                             "btnJiJie", "btnBuff"}) {
        eng::SceneObject* b = popup->GameObject().FindChild(std::string("goMainNode/") + name);
        buttons += b && b->ActiveSelf() ? std::string(" ") + name : "";
    }
    const eng::Vector2Int cell = popup->Info().pos;
    Print("city: (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ") relation " +
          kRelations[static_cast<size_t>(popup->Relation())] + " buttons" + buttons);
    for (size_t i = states; i < frames.requests["game.slgState"].size(); ++i) {
        Print("-> game.slgState " + frames.requests["game.slgState"][i]);
    }
    frames.PrintNewRequests("slg.getGarrisionData", Print);
    if (!PressWhenFree(engine, presser, "UISlgCity/goMainNode/btnLoot", MarchRoad::kStepSeconds, Print) ||
        !Await(
            engine, [] { return ShownDialog() != nullptr && ShownCityPopup() == nullptr; },
            "march set-up on the city")) {
        return false;
    }
    const auto* request = std::any_cast<std::shared_ptr<SlgReqMarchData>>(&ShownDialog()->uicontext->customContex);
    Print("march set-up on player " + std::to_string(request && *request ? (*request)->target_id : 0) + ", kind " +
          std::to_string(request && *request ? (*request)->marchType : -1));
    return true;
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
    // The march set-up opens from the city pop-up's attack button, with the request the pop-up prepared.
    if (!TapStrangersCity(engine, presser, frames)) {
        return 1;
    }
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
