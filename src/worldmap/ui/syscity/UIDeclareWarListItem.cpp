// One alliance of the declaration list.
#include "worldmap/ui/syscity/UIDeclareWarListItem.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIDeclareWarListItem;
using widget_show::SetText;

// Ties each text member to its name in the saved row, so that a cloned row has the references
// SetData writes to. The member pointers are taken from outside the class, which needs the four
// fields to be public.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIDeclareWarListItem",
                      {MemberComponentRef<eng::Text, &T::_txtAllianceName>("_txtAllianceName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtCapability>("_txtCapability", "Text")});
}

// Runs while the program's static objects are set up and hands RegisterFields over to the type
// table; the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color kOwn{0, 1, 0, 1};    // #00FF00
constexpr eng::Color kOther{1, 1, 1, 1};  // #FFFFFF

}  // namespace

void UIDeclareWarListItem::SetData(std::shared_ptr<CJsonSlgUnionBaseData> data, int64_t selfUnionId) {
    _data = std::move(data);
    if (!_data) {
        return;
    }
    const CJsonSlgUnionBaseData& d = *_data;
    // An alliance named Wolves on server 12 reads "Wolves[s12]".
    SetText(_txtAllianceName.get(), text::Format("{0}[s{1}]", d.name, d.serverId));
    SetText(_txtLevel.get(), text::Format("Lv.{0}", d.lev));
    SetText(_txtCnt.get(), Localization::GetText("slg_wound_32", d.memNumber));
    SetText(_txtCapability.get(), Localization::GetText("slg_wound_33", d.score));
    // White is written as well as green, because the list reuses its rows: one that showed the
    // player's alliance would otherwise stay green for the next.
    const eng::Color& colour = d.id == selfUnionId ? kOwn : kOther;
    for (eng::Text* t : {_txtAllianceName.get(), _txtLevel.get(), _txtCnt.get(), _txtCapability.get()}) {
        if (t) {
            t->SetColor(colour);
        }
    }
}

}  // namespace wendle
