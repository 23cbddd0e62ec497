// One row of the alliance store log: a purchase's text and how long ago it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct AllianceStateMsg;

/// Filled with an `AllianceStateMsg`; a refill with the entry it already shows leaves it as it is.
class UIAllianceStoreLogItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtMessage;
    eng::Ref<eng::Text> _txtTime;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The entry's text: its key formatted with the arguments, the goods id among them replaced by the goods' name.
    [[nodiscard]] static std::string MessageText(AllianceStateMsg& msg);

    [[nodiscard]] const std::shared_ptr<AllianceStateMsg>& ShowMessage() const { return _showMessage; }

private:
    std::shared_ptr<AllianceStateMsg> _showMessage;
};

}  // namespace wendle
