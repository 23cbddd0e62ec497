// The member panel of the sending dialog: the chosen member, today's sends and the player's four symbols.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UISendSymbolDisplayItem;
struct CJsonAllianceMember;

/// Shown for one member; its close button goes back to the member list.
class UISendSymbolDetail : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<UISendSymbolDisplayItem> _symbol1;
    eng::Ref<UISendSymbolDisplayItem> _symbol2;
    eng::Ref<UISendSymbolDisplayItem> _symbol3;
    eng::Ref<UISendSymbolDisplayItem> _symbol4;
    eng::Ref<eng::Text> _txtTodayCnt;
    eng::Ref<eng::Text> _txtTarget;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;

    ~UISendSymbolDetail() override;
    void UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member);

    /// The display of symbol `i` (0 to 3).
    [[nodiscard]] UISendSymbolDisplayItem* Symbol(int i) const;
    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return member_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonAllianceMember> member_;  ///< the member shown
};

}  // namespace wendle
