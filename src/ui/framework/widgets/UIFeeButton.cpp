// The button with a fee line.
#include "ui/framework/widgets/UIFeeButton.h"

#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"

namespace wendle {
namespace {

// Fills a button's label and fee texts and forwards its click to a stored callback. Both
// `SetShowContent` forms end in the one taking a plain amount, which stores the state and then
// calls `RefreshContent`. The layout reaches `OnClick` through the method entry in the type table.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIFeeButton>("UIFeeButton",
                                {ComponentRef<UIFeeButton, eng::Text>(
                                     "txtBtnLabel", "Text", [](const UIFeeButton& b) { return b.txtBtnLabel.get(); },
                                     [](UIFeeButton& b, eng::Text* t) { b.txtBtnLabel = t; }),
                                 ComponentRef<UIFeeButton, eng::Text>(
                                     "txtFeeCnt", "Text", [](const UIFeeButton& b) { return b.txtFeeCnt.get(); },
                                     [](UIFeeButton& b, eng::Text* t) { b.txtFeeCnt = t; })},
                                {eng::UiMethod{"OnClick", [](eng::Component& c, const eng::LayoutValue&) {
                                                   static_cast<UIFeeButton&>(c).OnClick();
                                               }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIFeeButton::SetShowContent(const std::string& btnlabel, const JCItemData* cost, std::function<void()> callback,
                                 bool bCheck) {
    // A null cost returns before anything is stored, so the earlier label, fee and callback stay
    // in force.
    if (!cost) {
        return;
    }
    SetShowContent(btnlabel, cost->number, std::move(callback), static_cast<int32_t>(cost->BigType()), bCheck);
}

void UIFeeButton::SetShowContent(const std::string& btnlabel, int64_t feeCnt, std::function<void()> callback,
                                 int32_t tp, bool bCheck) {
    // The fee fields must be set before `RefreshContent`, which takes no arguments and reads them.
    _callback = std::move(callback);
    _checkCnt = feeCnt;
    _cTp = static_cast<EType>(tp);
    _bCheck = bCheck;
    if (eng::Text* t = txtBtnLabel.get()) {
        t->SetText(btnlabel);
    }
    RefreshContent();
}

// Works from stored state alone, so it can be called again after the player's holdings change,
// without passing the label or callback anew.
void UIFeeButton::RefreshContent() { Global::SetTextContent(txtFeeCnt.get(), _cTp, _checkCnt, _bCheck, "N0"); }

void UIFeeButton::OnClick() {
    // Calling an empty `std::function` throws, so a button not yet given a callback ignores the
    // click.
    if (_callback) {
        _callback();
    }
}

bool UIFeeButton::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<UIFeeButton*>(&copy);
    if (!c) {
        return false;
    }
    // Only the text references carry over; a copy has no callback and a fee of 0 until its own
    // `SetShowContent`.
    c->txtBtnLabel = CopyRef(txtBtnLabel, map);
    c->txtFeeCnt = CopyRef(txtFeeCnt, map);
    return true;
}

}  // namespace wendle
