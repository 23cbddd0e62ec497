// One sender of the receiving dialog's lists: name and level.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// A sender row.
class UIGetSymbolPlayerItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;

    ~UIGetSymbolPlayerItem() override;
    void SetFillParam(const AnyRef& param, int32_t index) override;
    void SetContent();

    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& ShowMember() const { return _showMember; }

private:
    std::shared_ptr<CJsonPlayerBase> _showMember;
};

}  // namespace wendle
