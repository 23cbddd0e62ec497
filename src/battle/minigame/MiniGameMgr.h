// The lane-shooter map's manager: the map, its hero and the flag the whole mini battle reads.
#pragma once

#include "battle/minigame/MiniMapMgr.h"

namespace wendle {

/// `MiniGameMgr`: the lane-shooter map, whose enemies come from timed spawners and walk down the lane.
class MiniGameMgr : public MiniMapMgr<MiniGameMgr> {
public:
    static constexpr const char* kMapPath = "Assets/ArtResources/Prefabs/Scene/MiniBattle";
    static constexpr const char* kRootName = "mapRoot";
    static constexpr const char* kHeroPaths[3] = {"Assets/ArtResources/Prefabs/miniGame/hero1",
                                                  "Assets/ArtResources/Prefabs/miniGame/hero2",
                                                  "Assets/ArtResources/Prefabs/miniGame/hero3"};
    static constexpr const char* kLeftMarker = "heroRootLeft";
    static constexpr const char* kRightMarker = "heroRootRight";

    /// Ends the mini battle's play and removes the hero; the upgrades are dropped.
    void ClearAll();
    /// Nothing more to do on entry.
    void EnterChooseStep() {}
};

}  // namespace wendle
