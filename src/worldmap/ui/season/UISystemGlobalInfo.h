// The season info page of the world-battle hub: the zone's servers, the phase with its countdown, the top three or
// the reward preview, and the buttons to the rules, ranking, rewards, world map and introduction video.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCActivityData;
class UIPropItem;

/// A page of the hub's layout. While shown it runs a one-second timer for the phase line; each showing asks for
/// fresh rankings (outside the pre-show period), which the ranking manager keeps for the rank dialog too.
class UISystemGlobalInfo : public eng::Component, public CEventOwner {
public:
    static constexpr const char* kVideoSetting = "__qorv_v_";  ///< 1 once the video started on its own
    static constexpr eng::Color kShowColour{1, 0, 0, 1};       ///< the `show` phase's text

    /// The widgets of the page under `root`, for a layout made from a widget table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    /// The servers of the own battle zone in ascending id, by name (or number where the server list has none),
    /// joined with ","; empty without the own server's record, the zone map or the own server in it.
    [[nodiscard]] static std::string ServerLine(const JCActivityData* config);
    /// Writes the phase line for the phases `states`: the first of prepare, battle, truce and show present; the
    /// others leave `txt` as it was. `endOf` gives a phase's end in server seconds.
    static void WriteTimer(eng::Text* txt, const SLGHelpMgr::States& states,
                           const std::function<int64_t(SLGHelpMgr::SlgState)>& endOf, int64_t now);

    void SetVideoPlayCallback(std::function<void()> callback) { _playVideoCallback = std::move(callback); }
    void InitConfig();
    void InitUI();
    void UpdateRankUI();
    void CheckReward();
    void ClearList();
    void OnClickRule();
    void OnClickRank();
    void OnClickReward();
    void OnClickGoto();
    void OnTimer();

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& ItemList() const { return _itemList; }

    eng::Ref<eng::Text> _txtServer;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::SceneObject> _goTopLayoutGroup;
    eng::Ref<eng::SceneObject> _goTopLayoutPlayer;
    eng::Ref<eng::Button> _btnRule;
    eng::Ref<eng::Button> _btnRank;
    eng::Ref<eng::Button> _btnReward;
    eng::Ref<eng::Button> _btnGoto;
    eng::Ref<eng::SceneObject> _goRank;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::SceneObject> _goContentServer;
    eng::Ref<eng::Button> _btnVideo;
    eng::Ref<eng::SceneObject> _scrollView;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickVideo();                ///< `_OnClickVideo`
    eng::Routine DelayAutoPlayVideo();  ///< `DelayAutoPlayVideo`
    eng::Routine RedrawRanksNextFrame();
    [[nodiscard]] bool PreShow() const;

    const JCActivityData* _config = nullptr;
    std::vector<eng::Ref<UIPropItem>> _itemList;
    std::function<void()> _playVideoCallback;
};

}  // namespace wendle
