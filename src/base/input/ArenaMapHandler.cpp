// The hero arena map's input handler.
#include "base/input/ArenaMapHandler.h"

#include <cmath>
#include <string>

#include "base/editors/ArenaMapUI.h"
#include "base/input/MapCameraCtr.h"
#include "base/input/MultiTouchHandler.h"
#include "base/map/ArenaMap.h"
#include "base/ports/HeroQueries.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Both controllers exist before Initialize subscribes, so the first pointer event finds them
// ready. _inBattle must be set by then too, because it decides which events are followed.
ArenaMapHandler::ArenaMapHandler(ArenaMap* map, bool inBattle) : _map(map), _inBattle(inBattle) {
    _cameraCtr = std::make_unique<MapCameraCtr>(map);
    _cameraCtr->SetCameraViewSizeWithoutLimit(7.0f);
    _cameraCtr->SetEnable(false);
    _multiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    Initialize();
}

// The registered lambdas hold a bare this, so they have to be removed before the members they use
// are destroyed.
ArenaMapHandler::~ArenaMapHandler() { CEventManager::UnregEventHandler(this); }

void ArenaMapHandler::Initialize() {
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, const CEvent::MapMouseEvent& e) { OnHandleMapMouseEvent(e); });
    // In battle nothing below is registered, so no hero can be pre-selected; _state stays None and
    // clicks have no effect.
    if (_inBattle) {
        return;
    }
    CEventManager::RegEventHandler<CEvent::PreSelectHero>(this,
                                                          [this](const EventSender&, const CEvent::PreSelectHero& e) {
                                                              // A new pick simply replaces an earlier one;
                                                              // CancelPreSelectHero is fired only when a drag
                                                              // takes over, in OnBeginDrag.
                                                              _preSelectHero = e.heroData;
                                                              _state = HandleState::PreSelectHero;
                                                          });
    CEventManager::RegEventHandler<CEvent::ResetDeployHero>(this,
                                                            [this](const EventSender&, const CEvent::ResetDeployHero&) {
                                                                if (_map) {
                                                                    _map->ResetDeployHero();
                                                                }
                                                            });
    CEventManager::RegEventHandler<CEvent::ConfirmDeployHero>(
        this, [this](const EventSender&, const CEvent::ConfirmDeployHero&) {
            if (_map) {
                _map->ReqDeployDefenseHeroes();
            }
        });
    CEventManager::RegEventHandler<CEvent::LoadSavedArenaHero>(
        this, [this](const EventSender&, const CEvent::LoadSavedArenaHero&) { OnLoadSavedArenaHero(); });
}

// The camera and touch controllers are kept, so Update goes on driving them after this call.
void ArenaMapHandler::UnInitialize() {
    CEventManager::UnregEventHandler(this);
    _preSelectHero.reset();
    _state = HandleState::None;
    _dragHeroInstanceId = -1;
    _sourceIndex = -1;
    _targetIndex = -1;
}

void ArenaMapHandler::Update() {
    if (_cameraCtr) {
        _cameraCtr->Update();
    }
    if (_multiTouchHandler) {
        _multiTouchHandler->MobileHandle();
    }
}

void ArenaMapHandler::SetMultiTouchEnable(bool enable) {
    if (_multiTouchHandler) {
        _multiTouchHandler->Enable = enable;
    }
}

void ArenaMapHandler::SetCameraViewSize(float offset) {
    if (_cameraCtr) {
        _cameraCtr->SetViewSize(offset);
    }
}

MapMouseEventTrigger* ArenaMapHandler::GetTrigger() { return _map ? _map->GetTrigger() : nullptr; }

// Measures the distance to each left deploy point and keeps the smallest one under the range. With
// distances 2.5, 1.2 and 3.0 the result is 1; a lone point at exactly 3.0 is not hit. Without a
// map or its UI the answer is -1, which callers rely on as their null check.
int32_t ArenaMapHandler::GetDeployPointIndex(eng::Vector2 position) const {
    ArenaMapUI* ui = _map ? _map->MapDef() : nullptr;
    if (!ui) {
        return -1;
    }
    const auto& points = ui->LeftDeployPoints();
    // Any start value above kDeployPointRange works, since the range test already rejects farther
    // points.
    float best = 1000.0f;
    int32_t index = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) {
            // A missing point is skipped but still counted, so the result remains a valid index
            // into the deploy point list.
            continue;
        }
        const eng::Vector2 d = ArenaMapUI::PositionOf(points[i].get()) - position;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < kDeployPointRange && distance < best) {
            best = distance;
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

void ArenaMapHandler::OnHandleMapMouseEvent(const CEvent::MapMouseEvent& e) {
    using T = CEvent::MapMouseEvent::eType;
    // While a two-finger gesture is running, single-pointer events are dropped so that they don't
    // also move the camera or a hero.
    if (IsMultiTouchWorking() || !_cameraCtr) {
        return;
    }
    switch (e.type) {
        case T::MouseDown:
            // The camera gets the press position before any Drag calls Move. Clearing the flag
            // ties the smooth move in EndDrag to a camera drag made since this press.
            _cameraCtr->SetBeforeMovePosition(e.worldPosition);
            _movingCamera = false;
            break;
        case T::MouseClick:
            OnMouseClick(e.worldPosition);
            break;
        case T::BeginDrag:
            if (!_inBattle) {
                OnBeginDrag(e.worldPosition);
            }
            break;
        case T::Drag:
            // The first Drag after a hero was grabbed changes the state and then falls into the
            // next test, so this same event already moves the hero.
            if (!_inBattle && _state == HandleState::BeginDragHero) {
                _state = HandleState::DraggingHero;
            }
            if (!_inBattle && _state == HandleState::DraggingHero) {
                if (_map) {
                    _map->SetHeroPosition(_dragHeroInstanceId, e.worldPosition);
                }
            } else {
                // Reached in battle and whenever no placed hero was grabbed, so dragging over
                // empty ground goes to the camera.
                _cameraCtr->Move(e.worldPosition);
                _movingCamera = true;
            }
            break;
        case T::EndDrag:
            if (!_inBattle && _state == HandleState::DraggingHero) {
                // HandleDragEndHero needs the source index and hero id, so ClearDrag may only run
                // after it.
                HandleDragEndHero(e.worldPosition);
                ClearDrag();
            }
            if (_movingCamera) {
                _cameraCtr->SmoothMove(e.worldPosition);
                _movingCamera = false;
            }
            break;
        default:  // mouse-up and long press do nothing here
            break;
    }
}

// Places the pre-selected hero on the clicked point. The pre-selection ends only when DeployHero
// succeeds; after a miss or a refusal it stays, and the player can click another point.
void ArenaMapHandler::OnMouseClick(eng::Vector2 position) {
    if (_state != HandleState::PreSelectHero || !_map || !_map->DeployEnable()) {
        return;
    }
    const int32_t index = GetDeployPointIndex(position);
    if (index == -1) {
        DebugLogger::Log("没有点击到响应区域内部");
        return;
    }
    if (_map->DeployHero(index, _preSelectHero)) {
        // The event needs the hero's config id, so it is fired before the pre-selection is
        // released.
        CEventManager::FireEvent(EventSender(this),
                                 CEvent::UpdateDeployUnitUI(HeroQueries::Current()->ConfigIdOf(_preSelectHero)));
        _preSelectHero.reset();
        _state = HandleState::None;
        _map->ShowSceneMsg(index);
        return;
    }
    // Only a refused placement gets this far; at the matching tutorial step it breaks the tutorial
    // off.
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->IsGuideHeroJJSet() && guide->GuideHeroJJSetIndex() == kGuideTakenPointStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
    }
}

void ArenaMapHandler::OnBeginDrag(eng::Vector2 position) {
    if (!_map) {
        return;
    }
    const int32_t index = GetDeployPointIndex(position);
    // Index -1 is never passed to the map; a miss and an empty point both give -1 and leave the
    // gesture to the camera.
    const int64_t hero = index == -1 ? -1 : _map->GetDeployHeroInstanceId(index);
    if (hero == -1) {
        return;
    }
    if (_preSelectHero) {
        // The hero is moved out before the event is fired, so a listener that asks for
        // PreSelectedHero already sees none.
        std::shared_ptr<HeroData> cancelled = std::move(_preSelectHero);
        _preSelectHero.reset();
        CEventManager::FireEvent(EventSender(this), CEvent::CancelPreSelectHero(std::move(cancelled)));
    }
    // Written after the cancel event, so the drag state replaces whatever state the pre-selection
    // left.
    _dragHeroInstanceId = hero;
    _state = HandleState::BeginDragHero;
    _sourceIndex = index;
}

void ArenaMapHandler::HandleDragEndHero(eng::Vector2 position) {
    const int32_t target = GetDeployPointIndex(position);
    // A hero dropped on no point or on its own point returns to where it came from: dragged from
    // point 2 and released 4.0 away from the nearest point, it goes back to point 2.
    if (target == -1 || target == _sourceIndex) {
        ResetDragHero();
        return;
    }
    // _map needs no null check here, because without a map GetDeployPointIndex returns -1 and the
    // method has already returned. An empty target takes the hero by ChangeHero; a taken one swaps
    // through ExchangeHero.
    if (_map->GetDeployHeroInstanceId(target) == -1) {
        _map->ChangeHero(_sourceIndex, target);
    } else {
        _map->ExchangeHero(_sourceIndex, target);
    }
    _targetIndex = target;
}

void ArenaMapHandler::ResetDragHero() {
    if (_map) {
        // Relies on the dragged id and source index, which are still set because ClearDrag comes
        // later.
        _map->SetHeroPosition(_dragHeroInstanceId, _map->GetDeployPointPosition(_sourceIndex));
    }
}

void ArenaMapHandler::ClearDrag() {
    _state = HandleState::None;
    _dragHeroInstanceId = -1;
    _sourceIndex = -1;
    _targetIndex = -1;
}

void ArenaMapHandler::OnLoadSavedArenaHero() {
    if (!_map || !SelfPlayerInfo::HasInstance()) {
        return;
    }
    const std::shared_ptr<CJsonPlayer> player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    if (!player) {
        return;
    }
    std::shared_ptr<HeroQueries> heroes = HeroQueries::Current();
    const int64_t count = _map->LeftDeployPointCount();
    const auto saved = player->ArenaHeroesDeploy();  // held: an empty layout lives only as long as this
    for (const auto& [index, heroId] : *saved) {
        std::shared_ptr<HeroData> hero = heroes->GetHeroData(heroId);
        // Heroes placed before this entry stay placed: if the second of three saved heroes is
        // gone, the first stands and the third is not tried.
        if (!hero) {
            return;  // a hero the player no longer has ends the loading
        }
        // With a count of 5, indices 0 to 4 pass. The test comes before the narrowing cast below,
        // and a bad index skips just its own entry.
        if (index < 0 || index >= count) {
            DebugLogger::LogError("预加载已部署英雄位置index错误");
            continue;
        }
        // DeployEnable, which a click has to pass, is not asked here, so a saved hero is tried
        // regardless of it.
        if (_map->DeployHero(static_cast<int32_t>(index), hero)) {
            CEventManager::FireEvent(EventSender(this), CEvent::UpdateDeployUnitUI(heroes->ConfigIdOf(hero)));
            // A hero placed from the saved layout also ends a pending pre-selection, so the next
            // click places nothing until a new hero is picked.
            _preSelectHero.reset();
            _state = HandleState::None;
        }
    }
}

}  // namespace wendle
