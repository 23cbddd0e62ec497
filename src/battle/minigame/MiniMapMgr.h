// What both mini-game maps' managers share: the map made once from its template, entering and leaving it, the
// hero templates and the hero they place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/minigame/BulletData.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/CallbackList.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

class HeroController;
class TemplateObject;

/// The base of `MiniGameMgr` and `MiniBattleChooseMgr` (`T`), which give their names as constants
/// (`kMapPath`, `kRootName`, `kHeroPaths`, `kLeftMarker`, `kRightMarker`) and their own entry step
/// (`EnterChooseStep`). Made on first access under "Boot".
template <class T>
class MiniMapMgr : public MonoSingleton<T>, public AutoCreateSingletonAttribute {
public:
    ~MiniMapMgr() override;

    std::shared_ptr<TemplateObject> heroPrefab1;  ///< the loaded hero templates; none until loaded
    std::shared_ptr<TemplateObject> heroPrefab2;
    std::shared_ptr<TemplateObject> heroPrefab3;
    bool isLoadingMap = false;               ///< set when the map load starts and never cleared
    eng::Ref<eng::SceneObject> mapRoot;      ///< the map's root, hidden while the player is in the hall
    eng::Ref<eng::SceneObject> UI;           ///< the hall's "UI", hidden while the map is shown
    eng::Ref<eng::SceneObject> SceneObject;  ///< the hall's "SceneObject", hidden while the map is shown
    eng::Vector3 pos;                        ///< world position for the next hero
    std::optional<BulletData> bulletData;    ///< the upgrades taken over from a replaced hero
    eng::Vector3 heroRootMin;                ///< the hero's left target position
    eng::Vector3 heroRootMax;                ///< the hero's right target position
    bool IsPlay = false;                     ///< a mini battle runs (not counting down, paused or ended)
    CallbackList<> OnPlayAction;             ///< called on every entry into the map

    /// The current hero, or null.
    [[nodiscard]] HeroController* heroController() const { return heroController_.get(); }

    /// Prepares the map once: its root, then the map template and the three hero templates in later frames.
    void InitMap();
    /// Shows the map and starts a mini battle, or hides it; nothing before `InitMap`. Both fire
    /// `CEvent.ChangeHallState`.
    void EnterMap(bool isEnter);
    /// Replaces the current hero by hero `id` (2 and 3 as given, any other value 1); nothing when it is current.
    void SpawnHero(int32_t id);
    /// Whether the map template and the three hero templates have all arrived.
    [[nodiscard]] bool IsLoaded() const { return mapLoaded_ && heroesLoaded_; }

protected:
    /// Destroys the current hero's object and forgets it.
    void DropHero();

private:
    eng::Routine LoadMap();
    eng::Routine LoadHeroes();

    eng::Ref<HeroController> heroController_;  ///< `heroController`
    bool mapLoaded_ = false;                   ///< the map template has arrived (made under the root)
    bool heroesLoaded_ = false;                ///< the three hero template loads have ended
};

}  // namespace wendle
