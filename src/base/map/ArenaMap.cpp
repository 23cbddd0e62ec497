// The hero arena's map: its object, its handler, its towers and deploy points, and the
// defence layout with its request.
#include "base/map/ArenaMap.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "base/editors/ArenaMapPoint.h"
#include "base/editors/ArenaMapUI.h"
#include "base/input/ArenaMapHandler.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDefine.h"
#include "base/ports/HeroQueries.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TalentData.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Looked up afresh on each use, and null while MapDefine does not exist, so callers check the
// result.
eng::SceneObject* ArenaObject() { return MapDefine::HasInstance() ? MapDefine::Instance()->ArenaMap.get() : nullptr; }

constexpr const char* kStatic = "static";

void ShowError(const char* key) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

}  // namespace

ArenaMap::ArenaMap() = default;

// Repeats what Dispose does, for a map destroyed without it: the registered handlers capture this
// and must not outlive the object.
ArenaMap::~ArenaMap() { CEventManager::UnregEventHandler(this); }

// Sets the map up in a fixed order: the scene object and its UI come first because LoadData takes
// the tower and deploy point positions from the UI. Dispose is the counterpart.
void ArenaMap::InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle) {
    _inBattle = inBattle;
    ActiveMapSize(true);
    eng::SceneObject* object = ArenaObject();
    _arenaMapUI = object ? object->GetComponent<ArenaMapUI>() : nullptr;
    if (ArenaMapUI* ui = _arenaMapUI.get()) {
        ui->SetNewEffectVisible(true);
        ui->SetPointVisible(true, true);
        ui->SetPointVisible(false, inBattle);
    }
    CEventManager::RegEventHandler<CEvent::ShowArenaBuffMsg>(
        this, [this](const EventSender&, const CEvent::ShowArenaBuffMsg& e) { ShowSceneMsg(e.index); });
    CEventManager::RegEventHandler<CEvent::ShowArenaEffect>(
        this, [this](const EventSender&, const CEvent::ShowArenaEffect& e) {
            // The UI is fetched when the event arrives, not captured at registration, so a UI that
            // has gone by then is skipped.
            if (ArenaMapUI* ui = _arenaMapUI.get()) {
                ui->SetNewEffectVisible(e.visible);
            }
        });
    _handler = std::make_shared<ArenaMapHandler>(this, inBattle);
    LoadData(info);
    // Without the config table the limit keeps the value it had.
    if (std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData()) {
        SetDeployHeroNumberLimit(normal->areaSeasonUnit);
    }
}

// Without player data there is no world, and neither towers nor deploy points are made. The
// methods that touch the world check for that.
void ArenaMap::LoadData(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,竞技场数据为空");
        return;
    }
    // Works on a deep clone, so later changes to the caller's record do not reach this map.
    _player = std::make_shared<CJsonPlayer>(info->DeepClone());
    _mapWorld = std::make_shared<BaseMapWorld>(viewFactory);
    ArenaMapUI* ui = _arenaMapUI.get();
    if (!_inBattle) {
        // In battle the battle makes the towers itself.
        _builds.InsertOrAssign(kMineTowerId,
                               ArenaBuild{kMineTowerId, ui ? ui->PointLBase() : eng::Vector2{}, kMineTowerType, false});
        _builds.InsertOrAssign(
            kEnemyTowerId, ArenaBuild{kEnemyTowerId, ui ? ui->PointRBase() : eng::Vector2{}, kEnemyTowerType, false});
        // InitArena is given the build list, so both towers must be in it by now.
        _mapWorld->InitArena(_builds);
    }
    // The count is zero without the UI, which leaves the map without deploy points.
    const int32_t count = LeftDeployPointCount();
    for (int32_t i = 0; i < count; ++i) {
        auto point = std::make_shared<ArenaMapPoint>();
        point->SetVPosition(GetDeployPointPosition(i));
        _deployPoint[i] = std::move(point);
    }
}

// Takes down what InitArenaMap built, the handler before the world. Null checks let it run on a
// map that was only partly set up, or a second time.
void ArenaMap::Dispose() {
    ActiveMapSize(false);
    if (_handler) {
        _handler->UnInitialize();
        _handler.reset();
    }
    if (_mapWorld) {
        _mapWorld->Dispose();
        _mapWorld.reset();
    }
    _builds.clear();
    _deployHeroNew.clear();
    _deployPoint.clear();
    _curDeployHeroNumber = 0;
    CEventManager::UnregEventHandler(this);
}

MapMouseEventTrigger* ArenaMap::GetTrigger() {
    eng::SceneObject* object = ArenaObject();
    return object ? object->GetComponent<MapMouseEventTrigger>() : nullptr;
}

void ArenaMap::ActiveMapSize(bool active) {
    if (eng::SceneObject* object = ArenaObject()) {
        object->SetActive(active);
    }
}

void ArenaMap::SetDeployHeroNumberLimit(int32_t value) {
    // A value outside 5 to 9 is ignored, not clamped: 9 is accepted, while 12 leaves the old limit
    // in place.
    if (value >= 5 && value <= 9) {
        _deployHeroNumberLimit = value;
    }
}

std::shared_ptr<ArenaMapPoint> ArenaMap::DeployPoint(int32_t index) const {
    // Uses find so that asking for an unknown index returns null and does not add an empty entry.
    auto it = _deployPoint.find(index);
    return it == _deployPoint.end() ? nullptr : it->second;
}

int32_t ArenaMap::LeftDeployPointCount() const {
    ArenaMapUI* ui = _arenaMapUI.get();
    return ui ? static_cast<int32_t>(ui->LeftDeployPoints().size()) : 0;
}

// ---- the layout

bool ArenaMap::DeployHero(int32_t index, const std::shared_ptr<HeroData>& hero) {
    // An occupied point is refused; -1 is the value GetDeployHeroInstanceId returns for a free
    // one.
    if (GetDeployHeroInstanceId(index) != -1) {
        DebugLogger::Log("arena: deploy point " + std::to_string(index) + " already holds a hero");
        return false;
    }
    std::shared_ptr<HeroQueries> heroes = HeroQueries::Current();
    const int64_t id = heroes->InstanceIdOf(hero);
    // Negative ids are kept out of the layout, where -1 would read as a free point.
    if (id < 0) {
        eng::Logger::Write(eng::LogType::Warning, "ArenaMap: a hero without an id is not placed");
        return false;
    }
    // The layout entry and the count are independent of the view: AddHeroToMapWorld may return
    // without showing anything, and the hero still counts as deployed.
    _deployHeroNew.InsertOrAssign(index, id);
    AddHeroToMapWorld(heroes->ServerRecordOf(hero), GetDeployPointPosition(index));
    ++_curDeployHeroNumber;
    return true;
}

// Swaps the heroes of two occupied points and does nothing if either is free. Both ids are read
// before either is written: with hero 11 at point 0 and hero 22 at point 3, the layout ends as 0
// with 22 and 3 with 11, and the views follow.
void ArenaMap::ExchangeHero(int32_t source, int32_t target) {
    const int64_t a = GetDeployHeroInstanceId(source);
    const int64_t b = GetDeployHeroInstanceId(target);
    if (a == -1 || b == -1) {
        return;
    }
    _deployHeroNew[source] = b;
    _deployHeroNew[target] = a;
    SetHeroPosition(b, GetDeployPointPosition(source));
    SetHeroPosition(a, GetDeployPointPosition(target));
    ShowSceneMsg(source);
    ShowSceneMsg(target);
}

// Moves a hero to another point, so the number of deployed heroes stays the same. It is meant for
// a free target, since InsertOrAssign replaces the id stored there; ExchangeHero is the one that
// keeps both heroes.
void ArenaMap::ChangeHero(int32_t source, int32_t target) {
    const int64_t id = GetDeployHeroInstanceId(source);
    if (id == -1) {
        return;
    }
    _deployHeroNew.Remove(source);
    _deployHeroNew.InsertOrAssign(target, id);
    SetHeroPosition(id, GetDeployPointPosition(target));
    ShowSceneMsg(target);
}

// Empties the layout and tells the UI which heroes became free. Their config ids must be collected
// before the layout is cleared, and the event goes out last, so listeners already find the layout
// empty and the count at zero.
void ArenaMap::ResetDeployHero() {
    std::shared_ptr<HeroQueries> heroes = HeroQueries::Current();
    std::vector<int32_t> types;
    for (const auto& [index, id] : _deployHeroNew) {
        (void)index;
        // A hero whose data is not found is missing from the event's list, but its view is still
        // destroyed.
        if (std::shared_ptr<HeroData> hero = heroes->GetHeroData(id)) {
            types.push_back(heroes->ConfigIdOf(hero));
        }
        if (_mapWorld) {
            _mapWorld->DestroyHeroById(id);
        }
    }
    if (_mapWorld) {
        // Catches views that remain in the world after the layout's own heroes are gone. They are
        // destroyed in one pass and the map is cleared afterwards, so nothing is erased during the
        // iteration.
        for (auto& [id, view] : _mapWorld->Heroes()) {
            (void)id;
            if (view) {
                view->Destroy();
            }
        }
        _mapWorld->Heroes().clear();
    }
    _deployHeroNew.clear();
    _curDeployHeroNumber = 0;
    CEventManager::FireEvent(EventSender(this),
                             CEvent::UpdateUnDeployUnitUI(std::make_shared<std::vector<int32_t>>(std::move(types))));
}

eng::Vector2 ArenaMap::GetDeployPointPosition(int32_t index) const {
    ArenaMapUI* ui = _arenaMapUI.get();
    return ui ? ArenaMapUI::PointAt(ui->LeftDeployPoints(), index) : eng::Vector2{};
}

// Returns the id of the hero at the point, or -1 when the layout has no entry for it. Stored ids
// are never negative, so the two cannot be confused.
int64_t ArenaMap::GetDeployHeroInstanceId(int32_t index) const {
    const int64_t* id = _deployHeroNew.Find(index);
    return id ? *id : -1;
}

void ArenaMap::SetHeroPosition(int64_t heroInstanceId, eng::Vector2 position) {
    if (_mapWorld) {
        _mapWorld->SetHeroPosition(heroInstanceId, position, false);
    }
}

void ArenaMap::AddHeroToMapWorld(const std::shared_ptr<CJsonHero>& hero, eng::Vector2 position) {
    if (!hero || !_mapWorld) {
        eng::Logger::Write(eng::LogType::Warning, "ArenaMap: a hero without a record or world is not shown");
        return;
    }
    // A second view for the same id is refused, because InsertOrAssign below would replace the
    // first one without its Destroy being called.
    if (_mapWorld->Heroes().Contains(hero->id)) {
        DebugLogger::LogError("渲染层英雄重复添加id:" + std::to_string(hero->id));
        return;
    }
    std::shared_ptr<IUnitViewEntity> view;
    // A view that cannot be created is logged and ends only this hero's display; the exception
    // does not reach DeployHero, which carries on.
    try {
        view =
            _mapWorld->ViewFactory().CreateUnitViewEntity(hero->hero_type, kStatic, CSortingLayer::Default, hero->id);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "ArenaMap: hero " + std::to_string(hero->id) + " has no view: " + e.what());
        return;
    }
    if (!view) {
        return;
    }
    // The view is placed before it is handed to the world, because the move below leaves the local
    // pointer empty.
    view->SetPosition(position, false);
    view->SetRotation(0);
    _mapWorld->Heroes().InsertOrAssign(hero->id, std::move(view));
}

// Shows the talent text that belongs to a deploy point, anchored at that point. The same index
// selects both the talent and the anchor, and if the season, the talent or the point is missing
// nothing is shown.
void ArenaMap::ShowSceneMsg(int32_t index) {
    const JCAreaSeasonData* season = HeroQueries::Current()->GetJCAreaSeasonData(true);
    if (!season) {
        return;
    }
    std::shared_ptr<TalentData> talent = season->GetArenaPositionTalentDescription(index);
    std::shared_ptr<ArenaMapPoint> anchor = DeployPoint(index);
    if (talent && anchor) {
        CEventManager::FireEvent(EventSender(this), CEvent::OpenMapSceneMsg(anchor, talent->Desc()));
    }
}

// Counts an entry with id 0 as no hero. A layout of 0 with 0 and 1 with 0 is empty, as is one
// without entries; a single nonzero id makes the result false.
bool ArenaMap::Empty() const {
    for (const auto& [index, id] : _deployHeroNew) {
        (void)index;
        if (id != 0) {
            return false;
        }
    }
    return true;
}

// Sends the layout to the server as the defence setup. A layout without heroes stops here with an
// error message, before any lock or request exists.
void ArenaMap::ReqDeployDefenseHeroes() {
    if (Empty()) {
        ShowError("arena_setup_error");
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqDeployDefenseHeroes>();
    req->layout = _deployHeroNew;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The lock goes on first: a send that fails at once replies inside it.
    ScreenLockPort::Current()->AddLock(kDeployCommand, kLockSeconds);
    // The reply callback captures nothing, so it can still run after this map has been disposed of
    // or destroyed.
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // Comes before the checks so that a missing reply, an error code and a success all
            // release the screen.
            ScreenLockPort::Current()->RemoveLock(kDeployCommand);
            if (!reply || !reply->Rsp) {
                return;  // no reply in time: the lock was all
            }
            // Any code other than 0 is a refusal by the server; it is only logged, and the local
            // layout is left as it is.
            if (reply->Rsp->code != 0) {
                DebugLogger::LogError("部署英雄失败");
                return;
            }
            DebugLogger::Log("部署英雄成功");
            ShowError("union_modify_success");
        },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

}  // namespace wendle
