// The world map's hero cell.
#include "worldmap/ui/march/UIHeroItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one hero cell from either of two records: an own hero's bag item or a world-map team's
// hero. Each SetData overload stores its record and redraws through its own refresh method, and
// both end in the shared helpers for frame, type icon and stars. The team route has no hero
// object, so it looks up quality, name and type in the config tables. Star nodes are kept and
// reused between refreshes. Taps go to a stored callback, and the button stays disabled until one
// is set.
constexpr int32_t kDefaultStarMax = 10;  // a hero row without star steps, as the hero model counts it

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroItem;
    eng::UiField frame = MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image");
    // A layout may leave out the frame and the badge; the code that uses them therefore checks for
    // null.
    frame.optional = true;
    eng::UiField badge = MemberComponentRef<UICommonBreakLv, &T::imgBreak>("imgBreak", "UICommonBreakLv");
    badge.optional = true;
    table.Register<T>(
        "UIHeroItem",
        {std::move(frame), MemberComponentRef<eng::Image, &T::_imgHeroIcon>("_imgHeroIcon", "Image"),
         MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image"),
         MemberComponentRef<eng::Image, &T::_imgOutTip>("_imgOutTip", "Image"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"), MemberObjectRef<&T::_goStars>("_goStars"),
         MemberObjectRef<&T::_goStar>("_goStar"), MemberComponentRef<eng::Button, &T::_btnSelf>("_btnSelf", "Button"),
         MemberObjectRef<&T::_goFight>("_goFight"), MemberComponentRef<eng::Text, &T::_txtFight>("_txtFight", "Text"),
         std::move(badge)});
}

// The initializer runs during static initialization, so the type is registered without a call from
// elsewhere. The flag exists to give that initializer a variable.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

void SetText(eng::Text* t, std::string text) {
    if (t) {
        t->SetText(std::move(text));
    }
}

/// The type icon of a world-map hero type; empty for another type.
std::string SlgTypeIconOf(int32_t type) {
    switch (type) {
        case 1:
            return "slg_wuqizhongxin_tanke_cb";
        case 2:
            return "slg_wuqizhongxin_bing";
        case 3:
            return "slg_wuqizhongxin_feiji_cb";
        default:
            return {};
    }
}

}  // namespace

void UIHeroItem::Awake() {
    if (_btnSelf) {
        _btnSelf->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroItem::OnClick));
        // Awake has to run before SetClickAction, because this line would disable the button
        // again.
        _btnSelf->SetInteractable(false);
    }
    if (_goStar) {
        // The template counts as the first star, so a hero with three stars needs two copies.
        _stars.emplace_back(_goStar.get());
    }
}

void UIHeroItem::SetData(std::shared_ptr<UIHeroBagItemData> data, bool isShowFight, bool isDefence) {
    _data = std::move(data);
    _isShowFight = isShowFight;
    _isDefence = isDefence;
    // A null record skips the redraw, so the cell keeps its previous picture.
    if (_data) {
        RefreshUI();
    }
}

void UIHeroItem::SetData(std::shared_ptr<SlgHeroData> data, bool isShowFight) {
    // The own-hero record is left as it was, so after both overloads have been used Data and
    // SlgData each return their last record.
    _slgHeroData = std::move(data);
    _isShowFight = isShowFight;
    if (_slgHeroData) {
        RefreshSlgHeroUI();
    }
}

void UIHeroItem::SetClickAction(std::function<void()> action) {
    _action = std::move(action);
    if (_btnSelf) {
        _btnSelf->SetInteractable(true);
    }
}

void UIHeroItem::SetDispatchTip(bool show) { SetShown(_imgOutTip.get(), show); }

void UIHeroItem::OnClick() {
    if (_action) {
        _action();
    }
}

void UIHeroItem::RefreshUI() {
    const std::shared_ptr<HeroData> hero = _data->GetHeroData();
    SetQuality(_data->Quality());
    // Frame and portrait come from the bag item itself, so they are drawn even when it has no
    // hero; the remaining widgets then keep their content.
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), _data->GetIconName(), _data->GetIconPath());
    if (!hero) {
        return;
    }
    SetTypeIcon(_isDefence ? hero->TypeIcon() : hero->SlgTypeIcon());
    SetText(_txtName.get(), hero->NormalName());
    SetText(_txtLevel.get(), hero->GetLevelText(true));
    SetStars(std::min(hero->Star(), hero->StarMax()));
    // Each refresh clears the dispatched marker, so a caller that wants it must call
    // SetDispatchTip after SetData.
    SetDispatchTip(false);
    if (imgBreak) {
        imgBreak->SetLevel(hero->Level(), hero->Star());
    }
    SetShown(_goFight.get(), _isShowFight);
    SetText(_txtFight.get(), std::to_string(hero->Score()));
}

void UIHeroItem::RefreshSlgHeroUI() {
    const SlgHeroData& d = *_slgHeroData;
    const std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(d.heroType);
    SetQuality(config ? config->quality : 0);
    // Without a config row the hero type itself serves as the id for the portrait lookup.
    const int32_t id = config ? config->id : d.heroType;
    constexpr auto kItem = static_cast<int32_t>(EType::TYPE_ITEM);
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), Util::GetPaintNameFromType(kItem, id),
                                        Util::GetPathRootFromType(kItem, id));
    const auto slgTable = JCManager::Instance()->GetConfig<JCSlgHero>();
    const JCSlgHeroData* slgRow = slgTable ? slgTable->GetCfg(d.heroType) : nullptr;
    // A missing table or row becomes type 0, which has no icon name, so SetTypeIcon hides the
    // icon.
    SetTypeIcon(SlgTypeIconOf(slgRow ? slgRow->type : 0));
    SetText(_txtName.get(), config ? config->Name() : std::string());
    SetText(_txtLevel.get(), "lv." + std::to_string(d.level));
    // The number of star cost entries is the limit: with five entries, a record of 7 stars shows
    // 5. An empty list or a missing config gives the default limit.
    const int32_t starMax =
        config && !config->starCosts.empty() ? static_cast<int32_t>(config->starCosts.size()) : kDefaultStarMax;
    SetStars(std::min(d.star, starMax));
    SetDispatchTip(false);
    SetShown(imgBreak.get(), false);
    SetShown(_goFight.get(), _isShowFight);
    // The team record carries no power; no caller shows the power group for it.
    SetText(_txtFight.get(), std::string());
}

void UIHeroItem::SetQuality(int quality) {
    if (_imgBg) {
        // A negative quality is raised to 0, so -1 loads "yxjt_0" rather than a name with a minus
        // sign.
        ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), "yxjt_" + std::to_string(std::max(quality, 0)), kQualityRoot);
    }
}

void UIHeroItem::SetTypeIcon(const std::string& name) {
    if (name.empty()) {
        SetShown(_imgType.get(), false);
        return;
    }
    // The icon is shown again here because an earlier hero without a type icon may have hidden it.
    SetShown(_imgType.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), name, kTypeIconRoot);
}

void UIHeroItem::SetStars(int count) {
    if (!_goStar) {
        return;
    }
    // Without a separate star parent, copies are placed beside the template.
    eng::SceneObject* holder = _goStars ? _goStars.get() : _goStar->parent();
    eng::Transform* parent = holder ? &holder->transform() : nullptr;
    // The list grows and does not shrink: 3 stars after 1 adds two copies, and 2 stars later just
    // hides the third. The size is cast to int because an unsigned comparison would turn a
    // negative count into a huge one.
    while (static_cast<int>(_stars.size()) < count) {
        _stars.emplace_back(eng::Instantiate(*_goStar, parent));
    }
    for (size_t i = 0; i < _stars.size(); ++i) {
        // Every node is set, not just the new ones, so a copy made from a hidden template becomes
        // visible when it is within the count.
        SetShown(_stars[i].get(), static_cast<int>(i) < count);
    }
}

}  // namespace wendle
