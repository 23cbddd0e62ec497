// The confirmation panel of the sending dialog: the symbol and the member it goes to, confirm and cancel.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;

/// Shown for one member and one symbol; close and cancel go back to that member's panel.
class UISendSymbolConfirm : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<eng::Text> _txtTitle;    ///< filled by the layout
    eng::Ref<eng::Text> _txtContent;  ///< filled by the layout
    eng::Ref<eng::Button> _btnCancel;
    eng::Ref<eng::Button> _btnConfirm;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _playerLevel;
    eng::Ref<eng::Text> _txtPlayerName;

    ~UISendSymbolConfirm() override;
    void UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType);
    void OnCloseClick();
    void OnConfirmClick();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return _member; }
    [[nodiscard]] int32_t SymbolType() const { return _symbolType; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonAllianceMember> _member;
    int32_t _symbolType = 0;
};

}  // namespace wendle
