// One goods card of the multi-tab exchange store: its layout fields.
#include "hall/UIMultiStoreItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIMultiStoreItem;

// Describes the goods card's widget fields to the UI type table, so that a card in a layout can
// have them set by name. The function is handed over once during static initialization and works
// on whatever table it is then called with.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Each entry pairs a member pointer with the field's name and its component type as text. The
    // compiler checks the member pointer but not the two strings, so renaming a member means
    // changing its string by hand.
    table.Register<T>("UIMultiStoreItem",
                      {
                          MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgCost>("_imgCost", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtSellout>("_txtSellout", "Text"),
                          MemberComponentRef<RedDotCom, &T::_imgDot>("_imgDot", "RedDotCom"),
                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                          MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
                      });
}

// Initializing this constant is what runs the lambda; its value is never read, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace
}  // namespace wendle
