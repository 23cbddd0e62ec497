// One member of the base-information panel's member list: rank badge, name, level, help, resources and honour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;

/// A row of the member list. A click on the row reports the member through the class-wide `ClickCallback`, which
/// the panel sets on creation and clears when disposed; a click on the badge opens the rank description.
class UIAllianceMemberItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonAllianceMember>&, UIAllianceMemberItem*)>;

    static constexpr const char* kBadgeRoot = "Assets/ArtResources/Textures/Atlas/Alliance/";  ///< rank badges

    /// The member's name.
    [[nodiscard]] eng::Text* NameText() const { return _txtName.get(); }
    /// His level.
    [[nodiscard]] eng::Text* LevelText() const { return _txtLevel.get(); }
    /// The help he gave.
    [[nodiscard]] eng::Text* HelpGiveText() const { return _txtHelpGive.get(); }
    /// The help he got.
    [[nodiscard]] eng::Text* HelpGotText() const { return _txtHelpGot.get(); }
    /// The resources he gave.
    [[nodiscard]] eng::Text* ResGiveText() const { return _txtResGive.get(); }
    /// The resources he got.
    [[nodiscard]] eng::Text* ResGotText() const { return _txtResGot.get(); }
    /// His contribution.
    [[nodiscard]] eng::Text* ContributeText() const { return _txtContribute.get(); }
    /// His honour.
    [[nodiscard]] eng::Text* HonorText() const { return _txtHonor.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< the rank badge, which carries a button
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtHelpGive;
    eng::Ref<eng::Text> _txtHelpGot;
    eng::Ref<eng::Text> _txtResGive;
    eng::Ref<eng::Text> _txtResGot;
    eng::Ref<eng::Text> _txtContribute;
    eng::Ref<eng::Text> _txtHonor;
    eng::Ref<eng::Button> btnClick;

    /// The class-wide click action; empty while no panel lives.
    [[nodiscard]] static Click& ClickCallback();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    void SetContent();
    void OnClick();
    /// Opens "UIAllianceURank".
    void OnClickIcon();
    /// Where the member menu opens: at the name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& ShowMember() const { return _showMember; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    eng::Button* btnIconClick = nullptr;               ///< the badge's button
    std::shared_ptr<CJsonAllianceMember> _showMember;  ///< the member shown
};

}  // namespace wendle
