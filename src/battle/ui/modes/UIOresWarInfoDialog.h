// The ore-war stronghold panel: who holds the stronghold and for how long, its level and hourly production, and its
// capture, give-up and extend actions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/JCMine.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// A scene component of the ore-war page's layout, shown while the page's touch mask is; it asks the page to hide
/// the mask by firing `CEvent.MineHideWindow`. Its widgets are references set in the layout.
class UIOresWarInfoDialog : public eng::Component {
public:
    static constexpr int32_t kProductionSlots = 4;  ///< production slots of the cross-server form

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnOccupy;       ///< capture or give up
    eng::Ref<eng::Text> _txtOccupy;         ///< its label
    eng::Ref<eng::Button> _btnClose;        ///< closes the panel
    eng::Ref<eng::Button> _btnPlus;         ///< extends the holding time
    eng::Ref<eng::Image> _imgProfit;        ///< frame of the four-hour gain block (normal form)
    eng::Ref<eng::SceneObject> _goLayout2;  ///< production block, moved per form
    eng::Ref<eng::Text> _txtGlobalProtect;  ///< protection notice (cross-server form)
    eng::Ref<eng::Image> _imgFrame3;        ///< frame of production slot 3 (cross-server form)
    eng::Ref<eng::Image> _imgFrame4;        ///< frame of production slot 4 (cross-server form)
    eng::Ref<eng::Image> _imgRes1;          ///< icon of production slot 1
    eng::Ref<eng::Image> _imgRes2;          ///< icon of production slot 2
    eng::Ref<eng::Image> _imgRes3;          ///< icon of production slot 3
    eng::Ref<eng::Image> _imgRes4;          ///< icon of production slot 4
    eng::Ref<eng::Text> _txtOutputCount1;   ///< hourly amount of slot 1
    eng::Ref<eng::Text> _txtOutputCount2;   ///< hourly amount of slot 2
    eng::Ref<eng::Text> _txtOutputCount3;   ///< hourly amount of slot 3
    eng::Ref<eng::Text> _txtOutputCount4;   ///< hourly amount of slot 4
    eng::Ref<eng::Text> _txtProfit;         ///< title of the gain block
    eng::Ref<eng::Text> _txtProfitCount1;   ///< gain amount 1
    eng::Ref<eng::Text> _txtProfitCount2;   ///< gain amount 2
    eng::Ref<eng::Image> _imgResProfit1;    ///< gain icon 1
    eng::Ref<eng::Image> _imgResProfit2;    ///< gain icon 2
    eng::Ref<eng::Image> _imgBottom;        ///< shown for the player's own stronghold
    eng::Ref<eng::Text> _txtDesc;           ///< description
    eng::Ref<eng::Text> _txtTimeR;          ///< holding time
    eng::Ref<eng::Text> _txtLeagueR;        ///< holder's alliance
    eng::Ref<eng::Image> _imgPlayerName;    ///< holder's name plate
    eng::Ref<eng::Text> _txtPlayerName;     ///< its label
    eng::Ref<eng::Image> _imgPlayerLevel;   ///< holder's level plate (only ever hidden)
    eng::Ref<eng::Text> _txtPlayerLevel;    ///< its label (never written)
    eng::Ref<eng::Text> _txtLevel;          ///< stronghold name by level

    /// Stores both and redraws.
    void SetConfig(const JCMineMapStrongholds& config, int32_t index);
    /// Capture, fight for or give up the stronghold shown.
    void OnBtnOccupy();
    /// Offers one extension of the holding time.
    void OnBtnPlus();
    /// Asks the page to close the panel.
    void OnBtnClose();
    /// In the cross-server form, whether the fight cool-down is over; else offers to pay it off and answers false.
    [[nodiscard]] bool OnCheckCD();
    /// The stronghold state reply: state 2 asks before the fight, any other state fights at once.
    void OnMineStateCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] const std::optional<JCMineMapStrongholds>& TownConfig() const { return _townConfig; }
    [[nodiscard]] int32_t Index() const { return _index; }
    /// The stronghold's name, holder, holding time and capture labels and the extend button; null without one.
    [[nodiscard]] const eng::Text* LevelText() const { return _txtLevel.get(); }
    [[nodiscard]] const eng::Text* LeagueRText() const { return _txtLeagueR.get(); }
    [[nodiscard]] const eng::Text* TimeRText() const { return _txtTimeR.get(); }
    [[nodiscard]] const eng::Text* OccupyText() const { return _txtOccupy.get(); }
    [[nodiscard]] const eng::Button* PlusButton() const { return _btnPlus.get(); }

protected:
    void Awake() override;

private:
    void InitUI();
    /// The normal form's production lines.
    void ShowNormalProduction(int32_t mult);
    /// The cross-server form's production slots.
    void ShowGlobalProduction(int32_t mult);
    /// Counts the holding time down (normal form) or up (cross-server form) once a second; at 0 reloads and closes.
    eng::Routine OnOccupyTicker();
    /// The stronghold shown is the player's own.
    [[nodiscard]] bool IsOwn() const;
    /// The stronghold shown was captured less than the protection time ago and may not be attacked yet.
    [[nodiscard]] bool IsProtected() const;
    /// Capture step 5's confirmed action, also the free stronghold's direct capture: occupy, ask the state or fight.
    void OccupyOrFight();
    /// `game.enterBattle` against the holder.
    void Fight();

    std::optional<JCMineMapStrongholds> _townConfig;  ///< the stronghold shown
    int32_t _index = 0;                               ///< stronghold 0 to 9 on the page
    int32_t _profitNumber = 4;                        ///< hours of the gain block
    eng::RoutineHandle ticker_;                       ///< the running holding-time routine
};

}  // namespace wendle
