// The choose map's manager: the map, its scrolling part, its placed enemies and its hero.
#pragma once

#include <vector>

#include "battle/minigame/MiniMapMgr.h"

namespace wendle {

class Enemy;

/// `MiniBattleChooseMgr`: the choose map, whose enemies are placed in the template and ride on the
/// scrolling part "mapRigidbody2d".
class MiniBattleChooseMgr : public MiniMapMgr<MiniBattleChooseMgr> {
public:
    static constexpr const char* kMapPath = "Assets/ArtResources/Prefabs/Scene/MiniBattleChoose";
    static constexpr const char* kRootName = "mapChooseRoot";
    static constexpr const char* kHeroPaths[3] = {"Assets/ArtResources/Prefabs/miniGame/heroBaoLei1",
                                                  "Assets/ArtResources/Prefabs/miniGame/heroBaoLei2",
                                                  "Assets/ArtResources/Prefabs/miniGame/heroBaoLei3"};
    static constexpr const char* kLeftMarker = "heroRootMinxz";
    static constexpr const char* kRightMarker = "heroRootMaxxz";
    /// Local position the scrolling part returns to.
    static constexpr float kMapStartX = 0.73f;

    eng::Ref<eng::SceneObject> mapRigidbody2d;  ///< the scrolling part of the map
    std::vector<eng::Ref<Enemy>> EnemyList;     ///< the enemies placed in the map

    /// Returns the map part, removes the hero, hides the placed enemies; `IsPlay` is left to the caller.
    void ClearAll();
    /// `RestMap` (sic): shows every placed enemy that still exists and resets it.
    void RestMap();
    /// Finds the map part, and resets the placed enemies or lists them on the first entry.
    void EnterChooseStep();
};

}  // namespace wendle
