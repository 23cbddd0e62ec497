// One grade panel of the warship dialog: the loyalty reward, the cost or the free text, the lock and the button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
struct JCAllianceWorShipData;
struct JCCommandCenterData;

/// Shown by the dialog with its grade's `WarshipShowData` and the action a valid click runs; a paid grade the
/// player cannot afford offers the resource-shortage pop-up first.
class UIAllianceWarshipCom : public eng::Component {
public:
    /// A grade and the command centre's row it is read from.
    struct WarshipShowData {
        int32_t showType = 1;  ///< 1 free, 2 advanced, 3 top
        std::shared_ptr<const JCCommandCenterData> showCfg;
        std::shared_ptr<const JCAllianceWorShipData> costCfg;  ///< the grade's cost and award; null until read

        /// The centre's switch of the grade.
        [[nodiscard]] bool IsUnlock() const;
        /// The number of the first award; 0 without one.
        [[nodiscard]] int64_t Reward() const;
        /// 0 for the free grade, else the number of the first cost; 0 without one.
        [[nodiscard]] int64_t Cost() const;
        /// Reads `costCfg` from the worship table (keyed by `showType` - 1); null without the table.
        void InitCostCfg();
    };

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNum1;
    eng::Ref<eng::Text> _txtNum2;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnWarship;
    eng::Ref<eng::SceneObject> _goRewardIcon;
    eng::Ref<eng::SceneObject> _goLockIcon;
    eng::Ref<GrayGraphics> _btnGray;  ///< the button's grey effect

    void Show(WarshipShowData data, std::function<void()> callback);
    void OnClick();
    [[nodiscard]] int64_t GetReward() const { return _showData.Reward(); }
    [[nodiscard]] const WarshipShowData& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    WarshipShowData _showData;
    std::function<void()> _callback;
};

}  // namespace wendle
