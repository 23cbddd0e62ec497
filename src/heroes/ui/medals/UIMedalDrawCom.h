// One medal draw panel: the draw's name, the draws left until the guaranteed drop, and the single and multi draw
// buttons with their prices.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ResItem;
struct UIPopupRewardBtnData;

/// Registered as "UIMedalDrawCom". Its references are set in the layout. Each showing and each draw result chooses
/// the priced rows again.
class UIMedalDrawCom : public eng::Component {
public:
    /// The player variable counting the draws done per draw kind.
    static constexpr const char* kTrainTimesVar = "medal_train_times";

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnOne;
    eng::Ref<eng::Button> _btnTen;
    eng::Ref<ResItem> _oneCost;
    eng::Ref<ResItem> _tenCost;

    UIMedalDrawCom();
    /// Registers the layout type (once).
    static void RegisterClass();

    void Show(MedalTrainType type);
    void UpdateInfo();
    void OnClickOne();
    void OnClickTen();
    /// The reward pop-up's two again-buttons: single draw, then multi draw.
    [[nodiscard]] std::vector<std::shared_ptr<UIPopupRewardBtnData>> GetCostInfo();
    [[nodiscard]] const std::optional<JCItemData>& GetBaseReward() const { return _baseAward; }
    /// Draws left until the guaranteed drop; 0 without a single-draw row or with a guarantee count below 1.
    [[nodiscard]] int32_t GetEndCount() const;

    [[nodiscard]] MedalTrainType CurType() const { return _curType; }
    [[nodiscard]] const std::optional<JCMedalTrainData>& OneTrainCfg() const { return _oneTrainCfg; }
    [[nodiscard]] const std::optional<JCMedalTrainData>& TenTrainCfg() const { return _tenTrainCfg; }

protected:
    void Awake() override;

private:
    void InitShowCfg();
    void SetDrawInfo();
    void Train(std::optional<JCMedalTrainData>& row);

    std::map<MedalTrainType, std::string> _tipLang;
    MedalTrainType _curType = MedalTrainType::Normal;
    std::vector<JCMedalTrainData> _allTrainCfg;
    std::optional<JCMedalTrainData> _oneTrainCfg;
    std::optional<JCMedalTrainData> _tenTrainCfg;
    std::optional<JCItemData> _baseAward;
    bool missingLogged_ = false;  // a missing row of the draw kind was reported
};

}  // namespace wendle
