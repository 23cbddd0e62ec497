// One battle report row of the mail dialog: result, stars, destruction, honour, plunder, opponent and age.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonBattleLog;
class UILogsItemUnit;

/// A list row of the report list's filler; its widgets are set in the layout. It rebuilds only when it receives
/// another report, offers the replay and the sharing of a report that has one and the revenge on an attacker, and a
/// press on its background asks the mail dialog for the report menu.
class UILogsItem final : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kBannerFolder = "Assets/ArtResources/Textures/Atlas/Hall/";  ///< the result banners
    static constexpr const char* kShareTimeKey = "share_log_time";  ///< server seconds of this device's last share
    static constexpr int64_t kShareCooldown = 1800;                 ///< seconds between two shares

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Steps of the fill: stars, destruction, replay and share, plunder, lost units, score, result, opponent, age.
    void RefreshContent();
    /// The age of a report `elapsed` seconds old: "now" under 61 s, else its days, hours and minutes.
    [[nodiscard]] static std::string AgeText(int64_t elapsed);
    /// Whether sharing is allowed now: never shared, or the cooldown since the last share is over; otherwise the
    /// cooldown's tip when `showTip`. A stored time that does not read as a number counts as none.
    [[nodiscard]] static bool CheckShareTime(bool showTip);
    void OnClickReplay();
    /// Outside an alliance its tip, in the cooldown the cooldown's tip, else the share dialog for the report.
    void OnClickShare();
    /// Revenge on the attacker, after the protection question while the base is protected.
    void OnClickFC();
    /// Asks the mail dialog for the report menu at the row's place.
    void OnClickEmpty();

    [[nodiscard]] const std::shared_ptr<CJsonBattleLog>& Config() const { return _config; }
    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::vector<eng::Ref<UILogsItemUnit>>& UnitCells() const { return _unitList; }
    /// The share button, shown for a report with a replay.
    [[nodiscard]] eng::Button* ShareButton() const { return _btnShare.get(); }
    [[nodiscard]] eng::Button* ReplayButton() const { return _btnReplay.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtServerAndName;
    eng::Ref<eng::Image> _imgUnionIcon;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtHonor;
    eng::Ref<eng::Image> _imgTitleBg;
    eng::Ref<eng::Text> _txtResult;
    eng::Ref<eng::Text> _textProc;
    eng::Ref<eng::Image> _imgStar1;
    eng::Ref<eng::Image> _imgStar2;
    eng::Ref<eng::Image> _imgStar3;
    eng::Ref<eng::Text> _txtTips;  ///< shown when there is no replay
    eng::Ref<eng::Button> _btnReplay;
    eng::Ref<eng::Button> _btnShare;
    eng::Ref<eng::Text> _txtChangeHonr;
    eng::Ref<eng::Text> _txtChangeScore;
    eng::Ref<eng::Button> _btnFC;  ///< revenge
    eng::Ref<eng::Text> _txtFC;
    eng::Ref<eng::Text> _txtR1;
    eng::Ref<eng::Text> _txtR2;
    eng::Ref<eng::Text> _txtR5;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtEmptyTips;      ///< shown when no unit was lost
    eng::Ref<eng::SceneObject> _goContent;  ///< parent of the lost-unit cells
    eng::Ref<UILogsItemUnit> _unitItem;     ///< the lost-unit cell template
    eng::Ref<eng::SceneObject> _goScrollView;
    eng::Ref<eng::Button> _btnEmpty;  ///< the row's background

protected:
    void Awake() override;

private:
    void UpdateAttacker();
    void UpdateDefender();

    int32_t _index = 0;
    std::shared_ptr<CJsonBattleLog> _config;
    std::vector<eng::Ref<UILogsItemUnit>> _unitList;  ///< cells made for the report shown
    ServerListBound lostUnits_{"UILogsItem", "lost units", ServerListBound::kScrolledRows};
};

}  // namespace wendle
