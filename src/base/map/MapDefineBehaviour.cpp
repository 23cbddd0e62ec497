// The map root's switch of the heroes' and walkers' behaviour trees.
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {

void MapDefine::EnableMapAIBehaviour(bool enable) {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    for (const auto& [id, hero] : map->MapHeroDic()) {
        (void)id;
        // A reviving hero keeps waiting at its base.
        if (hero && hero->SelfBehaviourTree() && hero->Hero && hero->Hero->relive_cd() < 1) {
            hero->SelfBehaviourTree()->Enable = enable;
        }
    }
    for (const auto& [id, display] : map->DisplayDic()) {
        (void)id;
        const auto& tree = display ? display->SelfBehaviourTree() : nullptr;
        if (!tree) {
            continue;
        }
        if (!enable) {
            tree->Enable = false;
        } else if (tree->Board() && tree->Board()->constructBuildingId != 0) {
            tree->Enable = true;
        }
    }
}

}  // namespace wendle
