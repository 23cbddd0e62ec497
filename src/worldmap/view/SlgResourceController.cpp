// A resource point on the map: picture, lock marker, and each frame the occupant's marker and the
// zone request in the second after its gathering ended.
#include "worldmap/view/SlgResourceController.h"

#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

// Sets `obj` (may be null) to `on`; whether it changed, running its hooks. Inline: each frame's
// marker update sets two or three markers, and most sets change nothing.
[[gnu::always_inline]] inline bool SetShown(eng::SceneObject* obj, bool on) {
    // Most of each frame's markers are hidden already: setting an object to the state it is in
    // does nothing, so that case makes no call.
    if (obj && obj->ActiveSelf() != on) {
        obj->SetActive(on);
        return true;
    }
    return false;
}

}  // namespace

void SlgResourceController::RegisterLayoutType(eng::UiTypeTable& table) {
    table.Register<SlgResourceController>("SlgResourceController", FamilyFields());
}

void SlgResourceController::Awake() {
    SlgMapObjectController::Awake();
    suoIcon = FindChild("suoIcon");
    caijiIcon = FindChild("caijiIcon");
    gongjiIcon = FindChild("gongjiIcon");
}

void SlgResourceController::OnEnable() {
    SlgMapObjectController::OnEnable();
    GameObject().SetName("resource" + std::to_string(_info.Id));
}

void SlgResourceController::Initialize(const ResourceInfo& info) {
    _info = info;
    if (const JCSlgResourceData* row = _info.jcsResourceData) {
        SetPicture(row->extraData ? row->extraData->icon : std::string(), SlgMapTileMgr::RESOURCEPATH);
    }
    SetShown(suoIcon.get(), !SlgMapTileMgr::Instance()->isUnlockArea(_info.Pos));
}

void SlgResourceController::UpdateMarkers() {
    // The frame ends with the marker of the occupant's side shown, or none. A marker that stays
    // shown is not hidden and shown again: that would run its disable and enable hooks (and
    // restart whatever plays on it) every frame. Hides still come before the zone request, and
    // the request before the show. Asked for together, the second marker object comes while the
    // first is looked at.
    eng::SceneObject* gather = caijiIcon.get();
    eng::SceneObject* attack = gongjiIcon.get();
    if (gather) {
        __builtin_prefetch(gather);
        __builtin_prefetch(reinterpret_cast<const char*>(gather) + 64);
    }
    if (attack) {
        __builtin_prefetch(attack);
        __builtin_prefetch(reinterpret_cast<const char*>(attack) + 64);
    }
    const bool owned = _info.OwnerId != 0;
    bool friendly = false;
    if (owned) {
        PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
        const SlgPlayerInfo* occupant = _info.slgPlayerInfo.get();
        friendly =
            _info.OwnerId == me.PlayerId() || (occupant && occupant->unionId != 0 && occupant->unionId == me.UnionId());
    }
    const bool showGather = owned && friendly;
    const bool showAttack = owned && !friendly;
    // The markers looked up above serve each set until something else has run (a marker's
    // hooks, the zone request): that may end or replace a marker, so the sets after it look again.
    bool ranOther = false;
    auto set = [&ranOther](const eng::Ref<eng::SceneObject>& marker, eng::SceneObject* seen, bool on) {
        ranOther |= SetShown(ranOther ? marker.get() : seen, on);
    };
    if (!showGather) {
        set(caijiIcon, gather, false);
    }
    if (!showAttack) {
        set(gongjiIcon, attack, false);
    }
    if (!owned) {
        return;
    }
    // The gathering just ended: the point's new state is asked for with the zone; the connection
    // drops the repeats of this second while the first request waits.
    if (Utility::GetServerTime() == _info.gatherCompletedTime + 1) {
        SlgMapTileMgr::Instance()->MsgReqSlgLoadZoneMap(0);
        ranOther = true;
    }
    if (showGather) {
        set(caijiIcon, gather, true);
    } else {
        set(gongjiIcon, attack, true);
    }
}

}  // namespace wendle
