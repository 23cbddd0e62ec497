// The feature managers the online and log-out states reach, one port each: the refreshes on
// arrival online and the clearings at log-out.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The daily sign-in (`DailySignMgr`); the default holds no sign-in.
class DailySignMgrPort : public ServiceSlot<DailySignMgrPort> {
public:
    virtual ~DailySignMgrPort() = default;
    /// `DailySignMgr.UpdateRed`: the sign-in's red dot.
    virtual void UpdateRed() {}
};

/// The lottery (`LotteryMgr`); the default holds no lottery.
class LotteryMgrPort : public ServiceSlot<LotteryMgrPort> {
public:
    virtual ~LotteryMgrPort() = default;
    /// `LotteryMgr.UpdateRedData`: the lottery's red dot.
    virtual void UpdateRedData() {}
};

/// The home-base map root (`MapDefine`); the default has no map.
class MapDefinePort : public ServiceSlot<MapDefinePort> {
public:
    virtual ~MapDefinePort() = default;
    /// `MapDefine.Dispose`: the current home-base map, if one exists.
    virtual void Dispose() {}
};

/// The presentation resource cache (`ResProcessor`); the default holds nothing.
class ResProcessorPort : public ServiceSlot<ResProcessorPort> {
public:
    virtual ~ResProcessorPort() = default;
    /// `ResProcessor.ClearAll`: every asset the cache holds.
    virtual void ClearAll() {}
};

/// The quests (`TaskMgr`); the default holds none.
class TaskMgrPort : public ServiceSlot<TaskMgrPort> {
public:
    virtual ~TaskMgrPort() = default;
    /// `TaskMgr.Clear`.
    virtual void Clear() {}
};

/// The chat (`ChatMgr`); the default holds none.
class ChatMgrPort : public ServiceSlot<ChatMgrPort> {
public:
    virtual ~ChatMgrPort() = default;
    /// `ChatMgr.Clear`.
    virtual void Clear() {}
};

/// The pay events (`PayEventMgr`); the default holds none.
class PayEventMgrPort : public ServiceSlot<PayEventMgrPort> {
public:
    virtual ~PayEventMgrPort() = default;
    /// `PayEventMgr.Clear`.
    virtual void Clear() {}
};

}  // namespace wendle
