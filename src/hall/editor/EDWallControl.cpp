// The level editor's wall and mine controls.
#include "hall/editor/EDWallControl.h"

#include "base/input/BaseMapHandler.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypeTable.h"
#include "hall/editor/EditorPanelFields.h"

namespace wendle {
namespace {

// Two buttons drive list handling on the current map: one asks the map handler to select a list of
// buildings, the other turns that list. No selection is stored here; Handler and State look up the
// current map on each call, so a change of map needs no rewiring. Refresh has to be called for the
// rotate button to follow the handler's state.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDWallControl;
    table.Register<T>("EDWallControl", {editor::Ref<T, eng::Button>("_btnLineSelect", "Button", &T::_btnLineSelect),
                                        editor::Ref<T, eng::Button>("_btnRotate", "Button", &T::_btnRotate)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

BaseMapHandler* Handler() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->Handler() : nullptr;
}

MapHandleState State() {
    BaseMapHandler* handler = Handler();
    // Without a map or handler the state is Nono, which hides the rotate button and makes OnRotate
    // do nothing.
    return handler ? handler->CurState() : MapHandleState::Nono;
}

}  // namespace

void EDWallControl::Awake() {
    if (_btnLineSelect) {
        _btnLineSelect->onClick.AddListener(eng::Delegate<void()>(this, &EDWallControl::OnLineSelect));
    }
    if (_btnRotate) {
        _btnRotate->onClick.AddListener(eng::Delegate<void()>(this, &EDWallControl::OnRotate));
    }
}

void EDWallControl::Refresh() { editor::Show(_btnRotate, State() == MapHandleState::SelectingBuildList); }

void EDWallControl::OnLineSelect() {
    if (BaseMapHandler* handler = Handler()) {
        handler->SetSelectingBuildListStateNew();
    }
    // Comes after the state change, because Refresh reads the handler's state back to decide on
    // the button.
    Refresh();
}

void EDWallControl::OnRotate() {
    const MapHandleState state = State();
    if (state == MapHandleState::SelectingBuildList || state == MapHandleState::MoveBuildingList) {
        MapBuildModel::RotateBuildingList();
    }
}

}  // namespace wendle
