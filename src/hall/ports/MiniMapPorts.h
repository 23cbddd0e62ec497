// The mini maps the hall screen enters and leaves: the mini-battle choose map and the lane shooter.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The mini-battle choose map (`MiniBattleChooseMgr`); the default has no map, so it does nothing.
class MiniBattleChooseMgrPort : public ServiceSlot<MiniBattleChooseMgrPort> {
public:
    virtual ~MiniBattleChooseMgrPort() = default;
    /// `InitMap()`: builds the mini-battle map once.
    virtual void InitMap() {}
    /// `EnterMap(isEnter)`: enters (the MiniBattle view, the hero placed) or leaves the map.
    virtual void EnterMap(bool isEnter) { (void)isEnter; }
};

/// The lane-shooter mini game (`MiniGameMgr`); the default has no map, so it does nothing.
class MiniGameMgrPort : public ServiceSlot<MiniGameMgrPort> {
public:
    virtual ~MiniGameMgrPort() = default;
    /// `EnterMap(isEnter)`: enters (the MiniBattle view) or leaves the lane-shooter map.
    virtual void EnterMap(bool isEnter) { (void)isEnter; }
};

}  // namespace wendle
