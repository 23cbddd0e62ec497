/*
 * Runs the confirm step for buildings placed on a tutorial map, on top of look-only camera input.
 * SetPreCreateBuildState selects the building, enters the PreCreateBuilding state and fires the
 * event that opens the confirm UI. The ConfirmBuild and CancelBuild events registered in
 * Initialize then lead to OnConfirmBuild or OnCancelPreBuild.
 */
#include "base/input/GuideMapHandler.h"

#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

GuideMapHandler::GuideMapHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    GuideMapHandler::Initialize(mapCommon);
}

void GuideMapHandler::Initialize(IMapCommon* mapCommon) {
    InitializeViewOnly(mapCommon);
    CEventManager::RegEventHandler<CEvent::ConfirmBuild>(
        this, [this](const EventSender&, CEvent::ConfirmBuild e) { OnConfirmBuild(e.data); });
    CEventManager::RegEventHandler<CEvent::CancelBuild>(
        this, [this](const EventSender&, CEvent::CancelBuild e) { OnCancelPreBuild(e.data); });
}

void GuideMapHandler::OnMouseDown(MouseEvent e) { ViewOnlyPress(e); }

void GuideMapHandler::OnLongPress(MouseEvent e) {
    DebugLogger::Log("OnLongPress:", e.worldPosition.x, e.worldPosition.y);
}

bool GuideMapHandler::OnMouseClick(MouseEvent) { return true; }

void GuideMapHandler::OnBeginDrag(MouseEvent) {}

void GuideMapHandler::OnDrag(MouseEvent e) { HandleOnDragCamera(e); }

void GuideMapHandler::SetPreCreateBuildState(const BuildRef& data) {
    if (!data) {
        return;
    }
    // No tip action: a tutorial building never collects or asks for help.
    SelectingBuild(data->Id, false, false, false, false, true, true);
    // SelectingBuild was told not to set the state (its fifth argument is false), so the waiting
    // state is set here, before the event lets the UI react.
    State = MapHandleState::PreCreateBuilding;
    CEvent::OpenConfirmBuildUI e;
    e.data = data;
    CEventManager::FireEvent(nullptr, e);
}

void GuideMapHandler::OnConfirmBuild(const BuildRef&) {
    SetSelectTipVisible(false, selectMapBuild);
    ResetHandleState();
    DebugLogger::Log("confirm click.");
}

void GuideMapHandler::OnCancelPreBuild(const BuildRef& data) {
    // The building leaves the map by its id; a null one is only logged.
    if (data) {
        MapBuildModel::RemoveGuideMapBuild(data->Id);
    }
    DebugLogger::Log("cancel click");
}

}  // namespace wendle
