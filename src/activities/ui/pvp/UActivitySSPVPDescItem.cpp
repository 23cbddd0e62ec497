// One tier row of the PvP tier table: its widgets, its range groups and its reward items.
#include "activities/ui/pvp/UActivitySSPVPDescItem.h"

#include <string>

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

void UActivitySSPVPDescItem::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    _uiLink = GameObject().GetComponent<UILink>();
    if (UILink* link = _uiLink.get()) {
        _txtTitle = link->Get<eng::Text>("txtTitle");
        _txtScoreA = link->Get<eng::Text>("txt1Score");
        _txtMinScoreB = link->Get<eng::Text>("txt2MinScore");
        _txtMaxScoreB = link->Get<eng::Text>("txt2MaxScore");
        _imgRank = link->Get<eng::Image>("imgRank");
        _goScoreA = link->Get("goOne");
        _goScoreB = link->Get("goTwo");
        _goRewardContent = link->Get("goContent");
        _goRewardItem = link->Get("goRewardItem");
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
    ShowChild(_goScoreA.get(), "imgRank (1)", icons);
    ShowChild(_goScoreB.get(), "imgRank (1)", icons);
    ShowChild(_goScoreB.get(), "imgRank (2)", icons);
    InitRewardView(data.rewards);
}

void UActivitySSPVPDescItem::InitRewardView(const std::vector<JCItemData>& _rewards) {
    Bind();
    pvp_rewards::Show(_listItem, _goRewardItem.get(), _goRewardContent.get(), _rewards);
}

}  // namespace wendle
