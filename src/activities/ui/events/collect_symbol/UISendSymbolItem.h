// One member row of the sending dialog's list: alliance rank icon, name and level; a click picks the member.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;

/// A member row; a click fires `CEvent.SelectedSendPlayer` with its member.
class UISendSymbolItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kRankIconRoot = "Assets/ArtResources/Textures/Atlas/Alliance/";

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> btnClick;

    ~UISendSymbolItem() override;
    void SetFillParam(const AnyRef& param, int32_t index) override;
    void SetContent();
    void OnClick();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& ShowMember() const { return _showMember; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<CJsonAllianceMember> _showMember;
};

}  // namespace wendle
