// The hero pool showcase: its widgets, the quality of each reward, the order and the list of items.
#include "activities/ui/heroes/UIHeroPoolShowcase.h"

#include <algorithm>
#include <any>
#include <memory>

#include "activities/ui/heroes/UIHeroPoolShowcaseItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

std::vector<eng::WidgetRow> UIHeroPoolShowcase::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"goContent", K::Go, {}},
                                     {"txtTitle", K::Txt, {}},
                                     {"btnClose", K::Btn, {}},
                                     {"btnOK", K::Btn, {}},
                                     {"btnReturn", K::Btn, {}}};
    for (eng::WidgetRow& s : UIHeroPoolShowcaseItem::Widgets("UIHeroPoolShowcaseItem")) {
        w.push_back(std::move(s));
    }
    return w;
}

void UIHeroPoolShowcase::RegisterClass() {
    (void)UIHeroPoolShowcaseItem::Shipped();
    DialogRegistry::Register<UIHeroPoolShowcase, CGameUI>(kResKey, true, Widgets());
}

void UIHeroPoolShowcase::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goContent = link->Get("goContent");
    _item = link->Get<UIHeroPoolShowcaseItem>("UIHeroPoolShowcaseItem");
    _txtTitle = link->Get<eng::Text>("txtTitle");
    if (UIHeroPoolShowcaseItem* tmpl = _item.get()) {
        tmpl->GameObject().SetActive(false);
    }
    SetText(_txtTitle.get(), Localization::GetText("hero_get_title"));
    SetShown(_txtTitle.get(), true);
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnOK", [this] { Close(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
}

void UIHeroPoolShowcase::ClearList() {
    for (const eng::Ref<UIHeroPoolShowcaseItem>& item : _itemList) {
        if (UIHeroPoolShowcaseItem* i = item.get()) {
            eng::Destroy(&i->GameObject());
        }
    }
    _itemList.clear();
}

void UIHeroPoolShowcase::RankRewards(std::vector<JCItemData>& rewards) {
    for (JCItemData& reward : rewards) {
        if (reward.type == UIHeroPoolShowcaseItem::kHeroKind) {
            if (const std::shared_ptr<JCHeroData> hero = HeroMgr::Instance()->GetHeroConfig(reward.id)) {
                reward.quality = hero->quality;
            }
        } else if (reward.type == UIHeroPoolShowcaseItem::kItemKind) {
            if (const std::shared_ptr<const JCPropData> prop = PropMgr::Instance()->GetPropConfig(reward.id)) {
                reward.quality = prop->quality;
            }
        }
    }
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const JCItemData& a, const JCItemData& b) { return a.quality > b.quality; });
}

void UIHeroPoolShowcase::OnUIEnable() {
    CGameUI::OnUIEnable();
    ClearList();
    const auto* list =
        uicontext ? std::any_cast<std::shared_ptr<std::vector<JCItemData>>>(&uicontext->customContex) : nullptr;
    if (!list || !*list) {
        return;
    }
    std::vector<JCItemData>& rewards = **list;
    RankRewards(rewards);
    UIHeroPoolShowcaseItem* tmpl = _item.get();
    eng::SceneObject* content = _goContent.get();
    if (!tmpl || !content) {
        return;
    }
    for (const JCItemData& reward : rewards) {
        UIHeroPoolShowcaseItem* copy = eng::Instantiate(*tmpl, &content->transform());
        if (!copy) {
            break;
        }
        copy->GameObject().SetActive(true);
        copy->SetConfig(reward);
        _itemList.emplace_back(copy);
    }
}

}  // namespace wendle
