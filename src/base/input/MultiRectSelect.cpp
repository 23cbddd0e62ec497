// Rectangle selection: the outline, the units inside it, the box's short life and its drawing.
#include "base/input/MultiRectSelect.h"

#include <algorithm>

#include "app/ports/BattleMgrPort.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "engine/core/Engine.h"
#include "engine/gfx/LineRenderer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

// The corners and the counter are stored before any check, so they change even when the call is
// refused for lack of a map or of control in a fight. In a fight the rectangle is passed on as an
// event and the result is false, since no base units are touched.
bool MultiRectSelect::SetRectSelect(eng::Vector2 a, eng::Vector2 b) {
    a_ = a;
    b_ = b;
    ++count_;
    MapDefine* root = MapDefine::HasInstance() ? MapDefine::Instance() : nullptr;
    IMapDataControl* map = root ? root->Map() : nullptr;
    if (!map) {
        return false;
    }
    if (root->IsFightMode() && !BattleMgrPort::Current()->IsCanContrl()) {
        return false;
    }
    const float minX = std::min(a.x, b.x);
    const float maxX = std::max(a.x, b.x);
    const float minY = std::min(a.y, b.y);
    const float maxY = std::max(a.y, b.y);
    // Index 0 is always the minimum corner and index 2 the maximum, which the events and
    // IsUnitInRect rely on. Corners (5,1) and (2,4) give (2,1), (2,4), (5,4), (5,1) and again
    // (2,1), which closes the outline.
    _rectPoints = {{minX, minY}, {minX, maxY}, {maxX, maxY}, {maxX, minY}, {minX, minY}};
    CEventManager::FireEvent(EventSender(this), CEvent::DrawSelectionBox(true, _rectPoints[0], _rectPoints[2]));
    _visibleTime = _visibleTimeLimit;

    if (root->IsFightMode()) {
        CEvent::RectSelect e;
        e.leftDown = _rectPoints[0];
        e.rightUp = _rectPoints[2];
        CEventManager::FireEvent(EventSender(this), e);
        return false;
    }
    BaseMapHandler* handler = map->Handler();
    if (!handler) {
        return false;
    }
    // The selection as it was before this call, kept apart so that the SelectUnit calls in the
    // loop are compared with the old state. With 1 and 2 selected and 2 and 3 in the rectangle,
    // selected becomes {2, 3}, added becomes {3} and unit 1 is deselected.
    const std::vector<int64_t> mixed = handler->SelectMixUnitIdList();
    BaseMapWorld* world = map->MapWorld();
    std::vector<int64_t> selected;
    std::vector<int64_t> added;
    for (const auto& [id, unit] : map->MapUnitDic()) {
        if (!unit) {
            continue;
        }
        const bool wasSelected = std::find(mixed.begin(), mixed.end(), id) != mixed.end();
        if (IsUnitInRect(unit->VPosition())) {
            selected.push_back(id);
            if (!wasSelected) {
                if (world) {
                    world->SelectUnit(id, true);
                }
                added.push_back(id);
            }
        } else if (wasSelected && world) {
            world->SelectUnit(id, false);
        }
    }
    if (!selected.empty()) {
        handler->SetSelectMixUnitState(selected, added);
        return true;
    }
    // Clearing the selection must not change what the handler is doing.
    const MapHandleState state = handler->CurState();
    handler->UnSelectUnits();
    handler->SetCurState(state);
    return false;
}

bool MultiRectSelect::IsUnitInRect(eng::Vector2 p) const {
    // There are no points before the first rectangle or after RenderRect has cleared them; nothing
    // counts as inside then.
    if (_rectPoints.size() < 3) {
        return false;
    }
    const eng::Vector2 lo = _rectPoints[0];
    const eng::Vector2 hi = _rectPoints[2];
    return lo.x < p.x && p.x < hi.x && lo.y < p.y && p.y < hi.y;
}

void MultiRectSelect::Update() {
    // Once the time has dropped below zero it stays there, so later frames stop here until
    // SetRectSelect sets it again.
    if (_visibleTime <= 0) {
        return;
    }
    _visibleTime -= static_cast<float>(eng::Time::deltaTime());
    if (_visibleTime < 0) {
        CEventManager::FireEvent(EventSender(this), CEvent::DrawSelectionBox(false, {0, 0}, {1, 1}));
    }
}

void MultiRectSelect::RenderRect(bool visible) {
    eng::LineRenderer* line = _lineRenderer.get();
    if (!line) {
        return;
    }
    if (visible) {
        line->SetEnabled(true);
        line->SetPositionCount(static_cast<int>(_rectPoints.size()));
        for (size_t i = 0; i < _rectPoints.size(); ++i) {
            line->SetPosition(static_cast<int>(i), eng::Vector3{_rectPoints[i].x, _rectPoints[i].y, 0});
        }
    } else if (line->enabled()) {
        // Clearing the points also makes IsUnitInRect answer false until the next rectangle is
        // given.
        line->SetEnabled(false);
        _rectPoints.clear();
    }
}

}  // namespace wendle
