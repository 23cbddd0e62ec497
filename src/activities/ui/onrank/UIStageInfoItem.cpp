// One stage row of the ranking activity's end panel.
#include "activities/ui/onrank/UIStageInfoItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = UIStageInfoItem;

// Registers the row's three text references for the layout and writes a stage's name, place and
// score into them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIStageInfoItem", {MemberComponentRef<eng::Text, &T::_txtStageName>("_txtStageName", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Each text is set on its own, so a reference left empty in the layout skips that value and the
// others still appear. The numbers are written as plain decimals: a place of 0 shows as "0", with
// no special text.
void UIStageInfoItem::UpdateUI(const std::string& stageName, int32_t rankNumber, int64_t score) {
    if (eng::Text* t = _txtStageName.get()) {
        t->SetText(stageName);
    }
    if (eng::Text* t = _txtRank.get()) {
        t->SetText(std::to_string(rankNumber));
    }
    if (eng::Text* t = _txtScore.get()) {
        t->SetText(std::to_string(score));
    }
}

}  // namespace wendle
