// The member list of the sending dialog: today's sends against the limit and the alliance's members by level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UISendSymbolItem;
struct CJsonAllianceMember;

/// The first panel of the sending dialog; its close button closes the dialog.
class UISendSymbolList : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<eng::Text> _todaySendCnt;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<UISendSymbolItem> _goPrefabItem;  ///< the row template

    ~UISendSymbolList() override;
    void UpdateUI();

    /// The rows shown: the alliance's members by level, highest first, without the player.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonAllianceMember>>& Rows() const { return *rows_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<std::vector<std::shared_ptr<CJsonAllianceMember>>> rows_ =
        std::make_shared<std::vector<std::shared_ptr<CJsonAllianceMember>>>();
};

}  // namespace wendle
