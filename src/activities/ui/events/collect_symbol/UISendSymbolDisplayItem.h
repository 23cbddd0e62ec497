// One symbol of the sending dialog's member panel: the player's own count and its send button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
struct CJsonAllianceMember;

/// Symbol `_symbolType` (0 to 3, set in the layout); its send button asks for the confirmation.
class UISendSymbolDisplayItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Button> _btnSend;
    eng::Ref<GrayGraphics> _grayGraphics;
    int32_t _symbolType = 0;  ///< the symbol index

    ~UISendSymbolDisplayItem() override;
    void UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member);
    void OnSendClick();

    [[nodiscard]] int32_t Cnt() const { return _cnt; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return _member; }

protected:
    void Awake() override;

private:
    /// Whether the layout's index names one of the four symbols; a wrong one is reported once.
    [[nodiscard]] bool ValidType();

    std::shared_ptr<CJsonAllianceMember> _member;
    int32_t _cnt = 0;  ///< the player's own count
    bool badTypeLogged_ = false;
};

}  // namespace wendle
