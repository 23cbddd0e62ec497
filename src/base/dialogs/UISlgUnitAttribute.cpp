// One attribute bar of the world-map soldier detail.
#include "base/dialogs/UISlgUnitAttribute.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Makes the attribute bar known to the UI type table, with its two layout fields by name, and
// draws a value against its maximum as a fill and a text. Registration is shipped during static
// initialisation.
void RegisterType(eng::UiTypeTable& table) {
    using T = UISlgUnitAttribute;
    using eng::fields::MemberComponentRef;
    table.Register<T>("UISlgUnitAttribute", {MemberComponentRef<eng::Image, &T::_fill>("_fill", "Image"),
                                             MemberComponentRef<eng::Text, &T::_count>("_count", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UISlgUnitAttribute::SetValue(int32_t curCnt, int32_t maxCnt) {
    if (eng::Image* fill = _fill.get()) {
        // Divided as double, since integer division would turn 30 of 120 into 0 instead of 0.25. A
        // ratio above 1 is passed on unclamped.
        fill->SetFillAmount(maxCnt != 0 ? static_cast<float>(static_cast<double>(curCnt) / maxCnt) : 0.0f);
    }
    if (eng::Text* count = _count.get()) {
        count->SetText(text::Format("{0}/{1}", curCnt, maxCnt));
    }
}

}  // namespace wendle
