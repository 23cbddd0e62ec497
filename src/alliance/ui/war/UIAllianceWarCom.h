// The war tab of the alliance dialog while no alliance war runs: the war's status or the function's unlock tips.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "alliance/ui/IUIAllianceInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/AllianceRecords.gen.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// A panel of the alliance information tabs. The dialog shows it for the war tab only while the war function is
/// locked or the war is at a stage of 0 or below; the text is worked out anew on every show.
class UIAllianceWarCom : public eng::Component, public IUIAllianceInfo {
public:
    static constexpr int32_t kWarFunc = 10072;    ///< the alliance war's function
    static constexpr int32_t kStoreFunc = 10073;  ///< the alliance war store's function

    UIAllianceWarCom();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnGift;  ///< opens the war storage
    eng::Ref<eng::Button> _btnShop;  ///< jumps to the war store

    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override;
    void Hide() override;
    void Dispose() override;
    /// Opens "UIAllianceWarStorage".
    void OnClickGift();
    /// Jumps to the war store's function.
    void OnClickShop();

    /// The status keys by war stage.
    [[nodiscard]] const std::map<EAllianceWarState, std::string>& StageInfo() const { return _stageInfo; }

protected:
    void Awake() override;

private:
    std::map<EAllianceWarState, std::string> _stageInfo;  ///< stage -> localization key
};

}  // namespace wendle
