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

// The row's widgets, each named once: the title, the tier's icon, the group of one number and the group of a range
// (each with the icons beside its numbers), the rewards' content and the hidden reward template.
const BindTable<UActivitySSPVPDescItem>& UActivitySSPVPDescItem::Bindings() {
    static const BindTable<UActivitySSPVPDescItem> table = [] {
        using I = UActivitySSPVPDescItem;
        using K = eng::WidgetKind;
        const std::string one = "goOne";
        const std::string two = "goTwo";
        return BindTable<I>{
            Bind::Text("txtTitle", &I::_txtTitle),
            Bind::Image("imgRank", &I::_imgRank),
            Bind::Object(one, &I::_goScoreA),
            Bind::Text(one + "/txt1Score", &I::_txtScoreA),
            eng::WidgetRow{one + "/" + kIcon1, K::Img, {}},
            Bind::Object(two, &I::_goScoreB),
            Bind::Text(two + "/txt2MinScore", &I::_txtMinScoreB),
            eng::WidgetRow{two + "/" + kIcon1, K::Img, {}},
            Bind::Text(two + "/txt2MaxScore", &I::_txtMaxScoreB),
            eng::WidgetRow{two + "/" + kIcon2, K::Img, {}},
            Bind::Object("goContent", &I::_goRewardContent),
            Bind::Widget(eng::WidgetRow{"goRewardItem", K::Registered, "UIPropItem", {}, 0, {}, true},
                         &I::_goRewardItem),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UActivitySSPVPDescItem::Widgets(const std::string& path) {
    // The row's link names the widgets it binds.
    std::vector<std::string> linked;
    std::vector<eng::WidgetRow> rows;
    for (const BoundWidget<UActivitySSPVPDescItem>& row : Bindings()) {
        if (row.bind) {
            linked.push_back(row.name);
        }
        eng::WidgetRow under = row;
        under.name = path + "/" + row.name;
        rows.push_back(std::move(under));
    }
    rows.insert(rows.begin(), UILink::NestedRow(path, linked, {"UActivitySSPVPDescItem"}, true));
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
