// An island marker of the sea map: what the island is and the battle its fight button asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ui/seamap/PlayerInfoDefine.h"
#include "battle/ui/seamap/SeaUnitInfoData.h"
#include "battle/world/BattleTypes.h"
#include "engine/core/Life.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class SeaPlayerInfoCom;

/// `SeaPlayerInfoItem`: the marker of an island the player can act on (own, search, player, AI, activity): its
/// name, level badge, head icon by kind and extra lines (alliance name and flag, a protection or activity
/// countdown). A tap selects the island.
class SeaPlayerInfoItem : public eng::Component {
public:
    /// The atlas of the head icons and the boss glow.
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/world_map/";
    /// The folder of the alliance flags.
    static constexpr const char* kFlagFolder = "Assets/ArtResources/Textures/Icons/Common/u_f";
    /// The marker's resting scale in the map, and the scale its pop reaches.
    static constexpr float kScale = 0.01f;
    static constexpr float kPopScale = 0.012f;

    // ---- layout fields ----
    eng::Ref<eng::Image> MessageIcon;               ///< the head icon; it has a button
    eng::Ref<eng::Image> LvBg;                      ///< the level badge
    eng::Ref<eng::Text> lv;                         ///< the badge's label
    eng::Ref<eng::Button> btn;                      ///< the marker's tap area
    std::vector<eng::Ref<eng::Text>> OthersText;    ///< item 0: the countdown or the alliance name
    std::vector<eng::Ref<eng::Image>> OthersImage;  ///< item 0: the protection sign or the alliance flag
    eng::Ref<eng::Image> effect;                    ///< the boss glow
    eng::Ref<SeaPlayerInfoCom> playerInfoCom;       ///< the activity panel

    /// The own, search, player and AI markers: `name` is a text key, or empty for the record's name.
    void Init(PlayerInfoDefine type, const std::string& name);
    /// An activity marker: `name` is shown as it is.
    void Init(PlayerInfoDefine type, EActivityType activity, const std::string& name);
    /// The badge, head icon and fight mode by kind, then the kind's own lines.
    void LoadRes();
    /// Fires the selection with this marker, pops it and tells the tutorial.
    void SelectOnClick();

    /// The name label: "name" under the first child; null without one.
    [[nodiscard]] eng::Text* NameLabel() const;
    /// Seconds left on the countdown.
    [[nodiscard]] int64_t DelayTime() const { return _delayTime; }
    /// The marker's kind and, for an activity marker, its activity (of `data`).
    [[nodiscard]] PlayerInfoDefine InfoType() const { return data._infoType; }
    [[nodiscard]] EActivityType ActivityType() const { return data._activityType; }
    /// The boss glow has played in this run (cleared with the global state).
    [[nodiscard]] static bool& IsShowEffect();

    /// The battle mode the button bar's attack asks for.
    EBattleGroupType battleGroupType = EBattleGroupType::None;
    /// The marker's data, made with it and kept.
    SeaUnitInfoData data;
    /// The marker's display name; the attack copies it to `SeaMapMgr.selectAIUnitName`.
    std::string selectAIName;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitSelfItemView();
    void InitPlayerListItemView();
    void InitActivivityItemView();  ///< (sic)
    void InitAIItemView() {}
    void HideOthers_();
    void StartCountdown_();
    [[nodiscard]] eng::Routine OnTimer();
    [[nodiscard]] eng::Routine DoPlayEffectAnimation(std::string imgPath);

    eng::Ref<eng::Button> IconBtn;  ///< `MessageIcon`'s button, bound when the marker first becomes active
    bool bound_ = false;
    int64_t _delayTime = 0;
    eng::RoutineHandle _curCoroutine_effct;  ///< the glow routine (sic)
    eng::RoutineHandle _curCoroutine_delay;  ///< the countdown routine
    bool effectStarted_ = false;             ///< a glow routine was started for this marker
    bool delayStarted_ = false;              ///< a countdown routine was started for this marker
};

}  // namespace wendle
