// The hero arena's map: held by the map root beside the home-base maps, with its own input
// handler, entity world, towers, deploy points and the defence layout laid out on them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/editors/ArenaBuild.h"
#include "base/map/IMapCommon.h"
#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "events/CEventOwner.h"

namespace wendle {

class ArenaMapHandler;
class ArenaMapPoint;
class ArenaMapUI;
class BaseMapViewFactory;
class BaseMapWorld;
class HeroData;
struct CJsonHero;
struct CJsonPlayer;

/// The arena map: 30.6 × 18 world units around the origin.
class ArenaMap : public IMapCommon, public CEventOwner {
public:
    /// The command the defence layout is sent under, and the key of its screen lock.
    static constexpr const char* kDeployCommand = "game.deployDefenseHeroes";
    /// Seconds the screen stays locked for the layout's reply.
    static constexpr float kLockSeconds = 5.0f;
    /// The two towers outside battle: ids and building types.
    static constexpr int64_t kMineTowerId = 1046;
    static constexpr int64_t kEnemyTowerId = 1047;
    static constexpr int32_t kMineTowerType = 46;   ///< `BUILDING_HERO_ARENA_TOWER_MINE`
    static constexpr int32_t kEnemyTowerType = 47;  ///< `BUILDING_HERO_ARENA_TOWER_ENEMY`

    ArenaMap();
    ~ArenaMap() override;
    ArenaMap(const ArenaMap&) = delete;
    ArenaMap& operator=(const ArenaMap&) = delete;

    /// Shows the arena object and its points, follows the arena's events, makes the handler,
    /// then keeps a deep copy of `info`, a new entity world, the towers (outside battle) and one
    /// anchor per left deploy point; a missing record is logged and leaves the map without data.
    void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle);
    /// Hides the arena object, uninitialises and drops the handler, disposes the entity world,
    /// forgets towers, layout and anchors and stops following events.
    void Dispose();

    // ---- IMapCommon
    eng::Vector2 GetMapSize() override { return {_width, _height}; }
    eng::Vector2 GetMapCenter() override { return _center; }
    /// The pointer trigger of the root's arena object; null without one.
    MapMouseEventTrigger* GetTrigger() override;
    /// Shows or hides the root's arena object.
    void ActiveMapSize(bool active) override;

    /// The arena object's scene component; null when the scene gives none.
    [[nodiscard]] ArenaMapUI* MapDef() const { return _arenaMapUI.get(); }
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
    [[nodiscard]] int32_t CurDeployHeroNumber() const { return _curDeployHeroNumber; }
    /// The towers, by id (outside battle).
    [[nodiscard]] const eng::OrderedMap<int64_t, ArenaBuild>& Builds() const { return _builds; }
    /// The layout: deploy point index -> hero instance id.
    [[nodiscard]] const eng::OrderedMap<int32_t, int64_t>& DeployHeroNew() const { return _deployHeroNew; }
    /// The anchor of left deploy point `index`; null for none.
    [[nodiscard]] std::shared_ptr<ArenaMapPoint> DeployPoint(int32_t index) const;
    /// The number of left deploy points the scene gives.
    [[nodiscard]] int32_t LeftDeployPointCount() const;

    /// Records `hero` at point `index` and shows it there; false (logged) when the point is taken or the hero is
    /// unknown. The limit is the caller's to test.
    bool DeployHero(int32_t index, const std::shared_ptr<HeroData>& hero);
    /// Swaps the heroes of two occupied points.
    void ExchangeHero(int32_t source, int32_t target);
    /// Moves the hero of `source` onto `target`.
    void ChangeHero(int32_t source, int32_t target);
    /// Takes every hero off and reports their config ids (`CEvent.UpdateUnDeployUnitUI`).
    void ResetDeployHero();
    /// The world (x, y) of left deploy point `index`; (0, 0) outside the list.
    [[nodiscard]] eng::Vector2 GetDeployPointPosition(int32_t index) const;
    /// The hero at point `index`; -1 when it is empty.
    [[nodiscard]] int64_t GetDeployHeroInstanceId(int32_t index) const;
    /// Moves a shown hero's view, without iso snapping.
    void SetHeroPosition(int64_t heroInstanceId, eng::Vector2 position);
    /// Shows `hero` at `position`; a hero already shown keeps its first view (logged).
    void AddHeroToMapWorld(const std::shared_ptr<CJsonHero>& hero, eng::Vector2 position);
    /// Shows the season's position talent over point `index`.
    void ShowSceneMsg(int32_t index);
    /// No point of the layout holds a hero.
    [[nodiscard]] bool Empty() const;
    /// Sends the layout (an empty one shows "arena_setup_error" and sends nothing).
    void ReqDeployDefenseHeroes();

    /// What makes the entity views of the next world; null: the entity layer's own.
    std::shared_ptr<BaseMapViewFactory> viewFactory;

private:
    void LoadData(const std::shared_ptr<CJsonPlayer>& info);
    void OnDeployDefenseHeroes(bool replied, int32_t code);

    float _width = 30.6f;
    float _height = 18.0f;
    eng::Vector2 _center{};
    eng::Vector2 _leftBottom{-15.3f, -9.0f};
    eng::Vector2 _rightUp{15.3f, 9.0f};
    eng::Ref<ArenaMapUI> _arenaMapUI;
    std::shared_ptr<ArenaMapHandler> _handler;
    std::shared_ptr<CJsonPlayer> _player;
    bool _inBattle = false;
    std::shared_ptr<BaseMapWorld> _mapWorld;
    eng::OrderedMap<int64_t, ArenaBuild> _builds;
    std::map<int32_t, std::shared_ptr<ArenaMapPoint>> _deployPoint;
    eng::OrderedMap<int32_t, int64_t> _deployHeroNew;
    int32_t _deployHeroNumberLimit = 5;
    int32_t _curDeployHeroNumber = 0;
};

}  // namespace wendle
