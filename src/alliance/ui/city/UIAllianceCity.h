// The city tab of the alliance dialog: the alliance's contribution stock, the city's hourly cost and its entry.
#pragma once

#include <cstdint>
#include <memory>

#include "alliance/ui/IUIAllianceInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceInfo;
struct CJsonBuilding;
struct JCCommandCenterData;

/// A panel of the alliance information tabs. Its one button enters the city while the contribution stock pays one
/// hour of the command centre's running cost, and opens the donations otherwise.
class UIAllianceCity : public eng::Component, public IUIAllianceInfo {
public:
    static constexpr int32_t kCenterType = 151;  ///< the command centre's building type
    static constexpr int32_t kTopPicture = 5;    ///< the highest level that has a picture of its own

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;      ///< the alliance flag
    eng::Ref<eng::Image> _imgBuilding;  ///< the command centre's picture
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtCost;    ///< the running cost per hour
    eng::Ref<eng::Text> _txtAllRes;  ///< the contribution stock
    eng::Ref<eng::Text> _txtTip;     ///< the closed city's cost tip
    eng::Ref<eng::Text> _txtBtn;     ///< the button's label
    eng::Ref<eng::Button> _btnAction;

    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override;
    void Hide() override;
    void Dispose() override {}
    /// The button: the donations while the city is closed, else the way into the city.
    void OnClickAction();

    /// The running cost per hour of the shown centre's level.
    [[nodiscard]] int32_t GetCostNum() const { return _costNum; }
    [[nodiscard]] bool IsOpenCity() const { return _isOpenCity; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonAllianceInfo> _param;                        ///< the alliance shown
    std::shared_ptr<CJsonBuilding> _centerBuilding;                   ///< its command centre's record
    std::shared_ptr<const JCCommandCenterData> _jcAllianceCenterCfg;  ///< the centre's row of its level
    int32_t _costNum = 0;                                             ///< `consumption_per_hour` of that row
    bool _isOpenCity = false;                                         ///< the stock pays one hour
};

}  // namespace wendle
