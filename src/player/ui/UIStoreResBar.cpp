// The base store's resource bar.
#include "player/ui/UIStoreResBar.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/Util.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIStoreResBar;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Each text is registered under its member name, which must agree with the name in the layout.
    table.Register<T>("UIStoreResBar", {MemberComponentRef<eng::Text, &T::_txtMetal>("_txtMetal", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtOil>("_txtOil", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtUranium>("_txtUranium", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtCredit>("_txtCredit", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtLi>("_txtLi", "Text")});
}

// Registration happens as a side effect of initializing this constant, before any bar needs its
// fields filled.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// One helper with fixed options gives all five amounts the same format, so a change here applies
// to the whole bar.
std::string Short(int64_t amount) { return Util::NumberShort(amount, 1000, true, true); }

}  // namespace

// Copies the amounts as they are at the moment of the call. The bar does not subscribe to changes
// here, so it must be called again after the player's resources change.
void UIStoreResBar::UpdateResBar() {
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    widget_show::SetText(_txtMetal.get(), Short(self->R1()));
    widget_show::SetText(_txtOil.get(), Short(self->R2()));
    // The numbered getters do not follow the order of the texts: uranium reads R5 and lithium R6,
    // with the credits between them from AnyCredit.
    widget_show::SetText(_txtUranium.get(), Short(self->R5()));
    widget_show::SetText(_txtCredit.get(), Short(self->AnyCredit()));
    widget_show::SetText(_txtLi.get(), Short(self->R6()));
}

}  // namespace wendle
