// One tier row of the PvP tier table: its widgets, its range groups and its reward items.
#include "activities/ui/pvp/UActivitySSPVPDescItem.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/ui/pvp/PvpRewardCells.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) { table.Register<UActivitySSPVPDescItem>("UActivitySSPVPDescItem", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

// The icons beside the numbers, named in the table and looked up under their groups.
constexpr const char* kIcon1 = "imgRank (1)";
constexpr const char* kIcon2 = "imgRank (2)";

constexpr const char* kOne = "goOne";                ///< the group of one number
constexpr const char* kTwo = "goTwo";                ///< the group of a range
constexpr const char* kRewardItem = "goRewardItem";  ///< the reward template
constexpr const char* kScore = "txt1Score";          ///< the one number, in its group
constexpr const char* kMinScore = "txt2MinScore";    ///< the range's low end, in its group
constexpr const char* kMaxScore = "txt2MaxScore";    ///< the range's high end, in its group

/// The widget `name` in the group `group`.
std::string In(const char* group, const char* name) { return std::string(group) + "/" + name; }

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

/// The icon beside a number, a direct child of its group.
void ShowChild(eng::SceneObject* group, const char* name, bool on) {
    SetShown(group ? group->FindChild(name) : nullptr, on);
}

void Rebuild(eng::SceneObject* group) {
    if (eng::RectTransform* rect = group ? group->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

}  // namespace

// The row's widgets, each named once: the title, the tier's icon, the group of one number and the group of a range,
// the rewards' content and the reward template.
const BindTable<UActivitySSPVPDescItem>& UActivitySSPVPDescItem::Bindings() {
    static const BindTable<UActivitySSPVPDescItem> table = [] {
        using I = UActivitySSPVPDescItem;
        using K = eng::WidgetKind;
        return BindTable<I>{
            Bind::Text("txtTitle", &I::_txtTitle),
            Bind::Image("imgRank", &I::_imgRank),
            Bind::Object(kOne, &I::_goScoreA),
            Bind::Text(In(kOne, kScore), &I::_txtScoreA),
            Bind::Object(kTwo, &I::_goScoreB),
            Bind::Text(In(kTwo, kMinScore), &I::_txtMinScoreB),
            Bind::Text(In(kTwo, kMaxScore), &I::_txtMaxScoreB),
            Bind::Object("goContent", &I::_goRewardContent),
            Bind::Widget(eng::WidgetRow{kRewardItem, K::Registered, "UIPropItem"}, &I::_goRewardItem),
        };
    }();
    return table;
}

// How the row is laid out: the icons beside each group's numbers, and the reward template saved hidden.
const LayoutHintTable& UActivitySSPVPDescItem::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        return LayoutHintTable{
            HintFor(In(kOne, kScore)),    eng::WidgetRow{In(kOne, kIcon1), K::Img, {}},
            HintFor(In(kTwo, kMinScore)), eng::WidgetRow{In(kTwo, kIcon1), K::Img, {}},
            HintFor(In(kTwo, kMaxScore)), eng::WidgetRow{In(kTwo, kIcon2), K::Img, {}},
            HiddenHint(kRewardItem),
        };
    }();
    return hints;
}

std::vector<eng::WidgetRow> UActivitySSPVPDescItem::Widgets(const std::string& path) {
    // The row's link names the widgets it binds.
    std::vector<std::string> linked;
    for (const BoundWidget<UActivitySSPVPDescItem>& row : Bindings()) {
        linked.push_back(row.name);
    }
    std::vector<eng::WidgetRow> rows{UILink::NestedRow(path, linked, {"UActivitySSPVPDescItem"}, true)};
    for (eng::WidgetRow& row : PartLayoutRows("UActivitySSPVPDescItem", Bindings(), LayoutHints())) {
        row.name = path + "/" + row.name;
        rows.push_back(std::move(row));
    }
    return rows;
}

void UActivitySSPVPDescItem::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    _uiLink = GameObject().GetComponent<UILink>();
    if (UILink* link = _uiLink.get()) {
        BindWidgets(Bindings(), *this, *link);
    }
}

void UActivitySSPVPDescItem::Show(const JCRankRewardData& data, int32_t type) {
    Bind();
    const std::string icon = data.extraData ? data.extraData->icon : std::string();
    ImageRefHelperExt::SetSpriteDynamic(_imgRank.get(), icon, kIconRoot, false, 1);
    SetText(_txtTitle.get(), data.extraData ? Localization::GetText(data.extraData->rankdesc) : std::string());
    if (data.rank.empty()) {
        // A row without a range has no number to show.
        SetShown(_goScoreA.get(), false);
        SetShown(_goScoreB.get(), false);
    } else if (data.rank.size() == 1) {
        SetShown(_goScoreA.get(), true);
        SetShown(_goScoreB.get(), false);
        SetText(_txtScoreA.get(), std::to_string(data.rank[0]));
        Rebuild(_goScoreA.get());
    } else {
        SetShown(_goScoreB.get(), true);
        SetShown(_goScoreA.get(), false);
        SetText(_txtMinScoreB.get(), std::to_string(data.rank[0]));
        SetText(_txtMaxScoreB.get(), std::to_string(data.rank[1]));
        Rebuild(_goScoreB.get());
    }
    const bool icons = type != kHeroArenaGroup;
    ShowChild(_goScoreA.get(), kIcon1, icons);
    ShowChild(_goScoreB.get(), kIcon1, icons);
    ShowChild(_goScoreB.get(), kIcon2, icons);
    InitRewardView(data.rewards);
}

void UActivitySSPVPDescItem::InitRewardView(const std::vector<JCItemData>& _rewards) {
    Bind();
    pvp_rewards::Show(_listItem, _goRewardItem.get(), _goRewardContent.get(), _rewards);
}

}  // namespace wendle
