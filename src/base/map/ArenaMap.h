// The hero arena's map: held by the map root beside the home-base maps, with its own input
// handler, entity world and copy of the player record the arena was opened with.
#pragma once

#include <cstdint>
#include <memory>

#include "base/map/IMapCommon.h"
#include "engine/math/Vector2.h"

namespace wendle {

class ArenaMapHandler;
class BaseMapWorld;
struct CJsonPlayer;

/// The arena map: 30.6 × 18 world units around the origin.
class ArenaMap : public IMapCommon {
public:
    ArenaMap();
    ~ArenaMap() override;
    ArenaMap(const ArenaMap&) = delete;
    ArenaMap& operator=(const ArenaMap&) = delete;

    /// Shows the arena object, makes the handler, then keeps a deep copy of `info` and a new
    /// entity world; a missing record is logged and leaves the map without data.
    void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle);
    /// Hides the arena object, uninitialises and drops the handler, disposes the entity world.
    void Dispose();

    // ---- IMapCommon
    eng::Vector2 GetMapSize() override { return {_width, _height}; }
    eng::Vector2 GetMapCenter() override { return _center; }
    /// The pointer trigger of the root's arena object; null without one.
    MapMouseEventTrigger* GetTrigger() override;
    /// Shows or hides the root's arena object.
    void ActiveMapSize(bool active) override;

    [[nodiscard]] ArenaMapHandler* Handler() const { return _handler.get(); }
    [[nodiscard]] BaseMapWorld* MapWorld() const { return _mapWorld.get(); }
    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& player() const { return _player; }
    [[nodiscard]] bool InBattle() const { return _inBattle; }
    [[nodiscard]] eng::Vector2 LeftBottom() const { return _leftBottom; }
    [[nodiscard]] eng::Vector2 RightUp() const { return _rightUp; }
    /// How many heroes the defence may hold (5 … 9).
    [[nodiscard]] int32_t DeployHeroNumberLimit() const { return _deployHeroNumberLimit; }
    /// Values outside 5 … 9 are ignored.
    void SetDeployHeroNumberLimit(int32_t value);
    /// Another hero may still be placed.
    [[nodiscard]] bool DeployEnable() const { return _curDeployHeroNumber < _deployHeroNumberLimit; }

private:
    float _width = 30.6f;
    float _height = 18.0f;
    eng::Vector2 _center{};
    eng::Vector2 _leftBottom{-15.3f, -9.0f};
    eng::Vector2 _rightUp{15.3f, 9.0f};
    std::shared_ptr<ArenaMapHandler> _handler;
    std::shared_ptr<CJsonPlayer> _player;
    bool _inBattle = false;
    std::shared_ptr<BaseMapWorld> _mapWorld;
    int32_t _deployHeroNumberLimit = 5;
    int32_t _curDeployHeroNumber = 0;
};

}  // namespace wendle
