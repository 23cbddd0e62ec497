// The screen at the end of a battle replay: both sides' units and heroes with their losses, the honour each side
// won or lost, back to the city or the same replay again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/session/BattleMgr.h"
#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class GameObjectPool;
class ReplayUnitItem;
struct CJsonBattleResult;

/// Opened for a replay's end with the recorded battle's result (`std::shared_ptr<CJsonBattleResult>`) as the
/// payload of its context; a replay in which nothing was placed has no end screen and disposes it at once.
class UIReplayEnd : public SingleInstanceUI<UIReplayEnd> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIReplayEnd";  ///< layout

    UIReplayEnd();
    ~UIReplayEnd() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    /// Builds the screen when the replay placed anything, else disposes it.
    void OnUIEnable() override;
    void OnUIDisable() override {}
    /// The base disposal, then the pool's.
    void Dispose(bool disposing) override;

    /// Builds both sides' entries, their cells and the honour texts from the context's result.
    void Init();
    /// Empties both sides' entries (nothing calls it).
    void Clear();

    /// `_attackUnitdic`, sorted as the cells show them.
    [[nodiscard]] std::vector<UnitPlaceData> AttackEntries() const;
    /// `_defenceUnitDic`, sorted as the cells show them.
    [[nodiscard]] std::vector<UnitPlaceData> DefenceEntries() const;
    /// The cells handed out, attacker's first, in order.
    [[nodiscard]] std::vector<ReplayUnitItem*> Cells() const;
    /// `isSetResult`: the entries were built.
    [[nodiscard]] bool IsSetResult() const { return isSetResult; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const eng::Text* TxtResHorDef() const { return _txtResHorDef; }
    [[nodiscard]] const eng::Text* TxtResHorAtk() const { return _txtResHorAtk; }
    [[nodiscard]] const eng::SceneObject* GoContentAtk() const { return _goContentAtk; }
    [[nodiscard]] const eng::SceneObject* GoContentDef() const { return _goContentDef; }

    // ---- widgets, in declaration order ----
    eng::Text* _txtResHorDef = nullptr;            ///< the defender's honour
    eng::Text* _txtResHorAtk = nullptr;            ///< the attacker's honour
    eng::SceneObject* _goContentAtk = nullptr;     ///< the attacker's cells
    eng::SceneObject* _goContentDef = nullptr;     ///< the defender's cells
    eng::SceneObject* _goUnActiveTrans = nullptr;  ///< parking parent of idle cells
    ReplayUnitItem* _goUnitItem = nullptr;         ///< the cell template

    using CGameUI::Dispose;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIReplayEnd>>& Bindings();
    /// The sort of one side's entries: heroes, then air units by config id ascending, then ground units; heroes
    /// and ground units by config id descending.
    [[nodiscard]] static std::vector<UnitPlaceData> Sorted(const std::map<int32_t, UnitPlaceData>& entries);
    void GetAtkUnits();                                  ///< `_GetAtkUnits`
    void GetUnits(const battle::PlayerInfo& defender);   ///< `_GetUnits`
    void CheckDeadAtk(const CJsonBattleResult& result);  ///< `_CheckDeadAtk`
    void CheckDeadDef(const CJsonBattleResult& result);  ///< `_CheckDeadDef`
    void OnClickBack();                                  ///< `_OnClickBack`
    void OnClickReplay();                                ///< `_OnClickReplay`

    std::unique_ptr<GameObjectPool> _pool;             ///< the cells' pool, made at the first fill
    std::map<int32_t, UnitPlaceData> _attackUnitdic;   ///< the attacker's entries by config id
    std::map<int32_t, UnitPlaceData> _defenceUnitDic;  ///< the defender's entries by config id
    bool isSetResult = false;                          ///< the entries were built
    std::vector<eng::Ref<ReplayUnitItem>> cells_;      // the cells handed out by the latest fill, in order
};

}  // namespace wendle
