/*
 * Routes a visited base's input: presses and drags go to inherited helpers, while the other
 * gestures end here.
 */
#include "base/input/ObserverHandler.h"

namespace wendle {

ObserverHandler::ObserverHandler(IMapCommon* mapCommon) : BaseMapHandler(mapCommon, OwnSetUp{}) {
    // The qualified name binds the call to this class without virtual dispatch.
    ObserverHandler::Initialize(mapCommon);
}

void ObserverHandler::Initialize(IMapCommon* mapCommon) { InitializeViewOnly(mapCommon); }

void ObserverHandler::OnMouseDown(MouseEvent e) { ViewOnlyPress(e); }

void ObserverHandler::OnLongPress(MouseEvent) {}

bool ObserverHandler::OnMouseClick(MouseEvent) { return true; }

void ObserverHandler::OnBeginDrag(MouseEvent) {}

void ObserverHandler::OnDrag(MouseEvent e) { HandleOnDragCamera(e); }

}  // namespace wendle
