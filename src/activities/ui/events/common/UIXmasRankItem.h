// One row of an event's rank list: a ranked player's name and score.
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

/// A list item of the event rank pages; it shows no place number.
class UIXmasRankItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtPoint;

    ~UIXmasRankItem() override;

    /// `param` is a ranked player; a null one does nothing, the same player again causes no refresh.
    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Config() const { return _config; }
    [[nodiscard]] int32_t Index() const { return _index; }

private:
    void Refresh();

    int32_t _index = -1;
    std::shared_ptr<CJsonPlayerBase> _config;
};

}  // namespace wendle
