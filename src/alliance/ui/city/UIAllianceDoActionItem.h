// One row of the alliance member list of a city service: the member, his rank badge and the service's button.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
struct CJsonAllianceMember;

/// Filled with a member's boxed player id. The service of every row is the class-wide `ShowType`; the own row's
/// button is grey, and the daily limits are checked here before a service dialog opens (the server has the last
/// word).
class UIAllianceDoActionItem : public eng::Component, public IScrollViewFillItem {
public:
    /// A service's button text and what its button does.
    struct AllianceDoActionData {
        std::string btnTitle;          ///< localization key of the button text
        std::function<void()> action;  ///< the handler of the service
    };

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< rank badge
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtBtnTitle;
    eng::Ref<eng::Button> _btnClick;
    eng::Ref<GrayGraphics> _btnGray;  ///< the button's grey effect

    /// The service of all rows; set by the member list when it is shown with one.
    [[nodiscard]] static EBuildingFunType& ShowType();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the row's member and the entry of `ShowType`.
    void SetContent(int64_t playerId);
    /// Runs the handler of `ShowType`.
    void OnClick();

    void Warship();
    void PK();
    void Supply();
    /// Warships left today; tips "union_worship6" when none.
    bool CheckWarshipCount();
    /// A supply left today and the target not yet supplied by the player today; tips why not.
    bool CheckSupplyCount();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& ShowData() const { return _showData; }
    [[nodiscard]] bool IsGray() const { return _isGray; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<CJsonAllianceMember> _showData;
    bool _isGray = false;
    std::map<EBuildingFunType, AllianceDoActionData> _actionData;
    const AllianceDoActionData* _curActionData = nullptr;
};

}  // namespace wendle
