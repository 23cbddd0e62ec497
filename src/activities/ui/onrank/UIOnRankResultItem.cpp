// One row of the ranking activity's result list.
#include "activities/ui/onrank/UIOnRankResultItem.h"

#include <array>
#include <string>

#include "activities/ui/onrank/UIOnRankResultList.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankRewardMgr.h"

namespace wendle {
namespace {

using T = UIOnRankResultItem;

// Draws one row of the result list. SetFillParam takes a player record and an index, and
// RefreshContent paints the place mark, name, score and rewards when the record is a new object.
// The reward group is not part of the parameter: it is read from UIOnRankResultList::StageId()
// while drawing, so the dialog must set it before the list is filled.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIOnRankResultItem",
        {MemberComponentRef<eng::Image, &T::imgRank1>("imgRank1", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank2>("imgRank2", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank3>("imgRank3", "Image"),
         MemberColourList<&T::colorsTxt>("colorsTxt"), MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
         MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
         MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text"),
         MemberObjectRef<&T::goAwardList>("goAwardList"), MemberObjectRef<&T::goAwardItem>("goAwardItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

/// A name from another player with every tag opening broken, so the text shows it instead of reading it.
std::string EscapeMarkup(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    // Going byte by byte is correct for UTF-8, because the less-than byte never occurs inside a
    // longer character. Each such sign gets the invisible space right behind it.
    for (const char c : name) {
        out += c;
        if (c == '<') {
            out += kZeroWidthSpace;
        }
    }
    return out;
}

// Text and colour are set together, so a row reused for another place does not keep the old
// colour.
void Paint(const eng::Ref<eng::Text>& t, const std::string& s, const eng::Color& colour) {
    if (eng::Text* p = t.get()) {
        p->SetText(s);
        p->SetColor(colour);
    }
}

void Show(const eng::Ref<eng::Image>& img, bool on) {
    if (eng::Image* p = img.get()) {
        p->GameObject().SetActive(on);
    }
}

}  // namespace

std::vector<JCItemData> T::GetAwardList(int32_t groupId, int32_t rank) {
    const std::vector<JCItemData>* rewards = RankRewardMgr::Instance()->GetRewardFromType(groupId, rank);
    return rewards ? *rewards : std::vector<JCItemData>{};
}

void T::SetFillParam(const AnyRef& p, int32_t idx) {
    // A parameter of another type gives null, and the row then keeps its present content.
    std::shared_ptr<CJsonPlayerBase> player = p.Shared<CJsonPlayerBase>();
    if (!player) {
        return;
    }
    // Stored before the redraw, which derives the place from it.
    _idx = idx;
    // Compares addresses, not contents: a redraw needs a new record object, and handing in the
    // same one again costs nothing.
    if (player != _player) {
        _player = std::move(player);
        RefreshContent();
    }
}

void T::RefreshContent() {
    if (!_player) {
        return;
    }
    ++draws_;
    const int32_t place = _idx + 1;
    eng::Color colour{1, 1, 1, 1};
    if (colorsTxt.empty()) {
        // White is used without a colour list, and the error is logged once per row object instead
        // of at each redraw.
        if (!noColourLogged_) {
            noColourLogged_ = true;
            eng::Logger::Write(eng::LogType::Error, "UIOnRankResultItem: colorsTxt holds no colour");
        }
    } else {
        // With four colours, place 2 takes colorsTxt[2] and place 4 falls back to colorsTxt[0]. A
        // list of another length uses its first entry for every place, which also keeps the index
        // in range.
        colour = colorsTxt.size() == 4 && place <= 3 ? colorsTxt[static_cast<size_t>(place)] : colorsTxt[0];
    }
    Show(imgRank1, place == 1);
    Show(imgRank2, place == 2);
    Show(imgRank3, place == 3);
    Paint(txtRank, std::to_string(place), colour);
    Paint(txtUserName, EscapeMarkup(_player->name), colour);
    Paint(txtScore, std::to_string(_player->score), colour);
    // Rewards are looked up by the place counted from 1, so index 0 asks for rank 1.
    onrank::FillAwardStrip(goAwardItem.get(), goAwardList.get(), _awardList,
                           GetAwardList(UIOnRankResultList::StageId(), place));
}

eng::Vector3 T::GetPopMenuPosition() const {
    if (const eng::Text* name = txtUserName.get()) {
        return name->GameObject().transform().position();
    }
    return GameObject().transform().position();
}

}  // namespace wendle
