// The cost line of a time and resources.
#include "ui/shared/UIConsumeItem.h"

#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using TextRef = eng::Ref<eng::Text> UIConsumeItem::*;

// Fills a cost line with a time, four resource amounts and one item amount. Registration gives the
// layout table six optional text references, so the code that uses them tests for null. SetContent
// writes the time and the four resources, while SetR88 writes the item amount on its own, and
// neither touches the other's texts. Both pass the parent of an amount's text to ShowGroup, which
// hides it for an amount of 0 or less.
eng::UiField TextField(const char* name, TextRef member) {
    return eng::fields::ComponentRef<UIConsumeItem, eng::Text>(
        name, "Text", [member](const UIConsumeItem& u) { return (u.*member).get(); },
        [member](UIConsumeItem& u, eng::Text* t) { u.*member = t; });
}

void RegisterType(eng::UiTypeTable& table) {
    eng::UiField f[] = {TextField("txtTime", &UIConsumeItem::txtTime), TextField("txtR1", &UIConsumeItem::txtR1),
                        TextField("txtR2", &UIConsumeItem::txtR2),     TextField("txtR5", &UIConsumeItem::txtR5),
                        TextField("txtR6", &UIConsumeItem::txtR6),     TextField("txtR88", &UIConsumeItem::txtR88)};
    for (auto& field : f) {
        field.optional = true;
    }
    table.Register<UIConsumeItem>("UIConsumeItem", std::vector<eng::UiField>(std::begin(f), std::end(f)));
}

// Runs during static initialisation, so the type is handed to the table without an explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Switches the parent rather than the text, so whatever else sits in that group goes with it; a
// text without a parent stays as it is.
void ShowGroup(eng::Text* t, bool visible) {
    if (t) {
        if (eng::SceneObject* parent = t->GameObject().parent()) {
            parent->SetActive(visible);
        }
    }
}

}  // namespace

void UIConsumeItem::SetContent(int32_t time, int64_t a, int64_t b, int64_t c, int64_t d, bool bCheck) {
    if (eng::Text* t = txtTime.get()) {
        t->SetText(time == 0 ? std::string("0") : Utility::ToSampleDayHourMin(time));
    }
    const struct {
        eng::Text* text;
        int64_t amount;
        EType kind;
    } rows[] = {{txtR1.get(), a, EType::TYPE_R1},
                {txtR2.get(), b, EType::TYPE_R2},
                {txtR5.get(), c, EType::TYPE_R5},
                {txtR6.get(), d, EType::TYPE_R6}};
    for (const auto& r : rows) {
        if (!r.text) {
            continue;
        }
        Global::SetTextContent(r.text, r.kind, r.amount, bCheck, "N0");
        // With a = 500 and b = 0, the txtR1 group shows and the txtR2 group hides. The time has no
        // such rule and stays visible at "0".
        ShowGroup(r.text, r.amount > 0);
    }
}

void UIConsumeItem::SetR88(int64_t a, bool bCheck) {
    (void)bCheck;  // the item's count is always compared
    eng::Text* t = txtR88.get();
    if (!t) {
        return;
    }
    // The count is read at the call, so a later change in the bag shows only after another SetR88.
    const int64_t owned = BagMgrPort::Current()->GetGoodsCount(EType::TYPE_ITEM, 10000);
    Global::SetTextContent(t, a, true, owned, "N0");
    ShowGroup(t, a > 0);
}

bool UIConsumeItem::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* u = dynamic_cast<UIConsumeItem*>(&copy);
    if (!u) {
        return false;
    }
    for (TextRef m : {&UIConsumeItem::txtTime, &UIConsumeItem::txtR1, &UIConsumeItem::txtR2, &UIConsumeItem::txtR5,
                      &UIConsumeItem::txtR6, &UIConsumeItem::txtR88}) {
        // A plain assignment would leave the copy pointing at this line's own texts, hence the
        // clone map.
        u->*m = CopyRef(this->*m, map);
    }
    return true;
}

}  // namespace wendle
