// One row of the cross-server PvP ranking: the player's server and name, and the score.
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

struct CJsonPlayerBase;

/// The ranking list's row template. A name comes from another player: its markup is shown as text.
class UISSPVPItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNumber;

    void SetFillParam(const AnyRef& p, int32_t idx) override;

    [[nodiscard]] int32_t Index() const { return _index; }
    /// `name` with every tag opening broken, so the text shows it instead of reading it.
    [[nodiscard]] static std::string EscapeMarkup(const std::string& name);

private:
    void RefreshContent();

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _index = 0;
};

}  // namespace wendle
