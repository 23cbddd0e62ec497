// What the map input handler's files share: the shown map and its world, a map record as the building requests read
// it, hiding a marker and the deselect notice.
#pragma once

#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/ports/IMapBuildView.h"
#include "events/CEventManager.h"

namespace wendle::map_handler_detail {

using Type = CEvent::MapMouseEvent::eType;

/// The map the handler works on; null when none is shown.
inline IMapDataControl* Map() { return MapDefine::CurrentMap(); }

/// The shown map's world; null when no map is shown.
inline BaseMapWorld* World() {
    IMapDataControl* map = Map();
    return map ? map->MapWorld() : nullptr;
}

/// What the building requests read of a map record.
class BuildView final : public IMapBuildView {
public:
    explicit BuildView(const BaseMapBuildData& d) : d_(d) {}
    int64_t Id() const override { return d_.Id; }
    int32_t LocalConfigID() const override { return d_.LocalConfigID; }
    eng::Vector2Int SPosition() const override { return d_.SPosition(); }
    int64_t ParentBuildingId() const override { return d_.ParentBuildingId; }

private:
    const BaseMapBuildData& d_;
};

/// Hides `marker` when there is one.
template <class T>
void Hide(T* marker) {
    if (!marker) {
        return;
    }
    if constexpr (requires { marker->SetVisible(false); }) {
        marker->SetVisible(false);
    } else {
        marker->Hide();
    }
}

/// Announces that the building of `data` is no longer selected.
inline void FireUnSelectBuild(const EventSender& sender, const BaseMapHandler::BuildRef& data) {
    CEvent::UnSelectBuild e;
    e.data = data;
    CEventManager::FireEvent(sender, e);
}

}  // namespace wendle::map_handler_detail
