// The hero pool showcase: its widgets, the quality of each reward, the order and the list of items.
#include "activities/ui/heroes/UIHeroPoolShowcase.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Presents the rewards of a draw as a list of item copies, the highest quality first. Enabling
// drops the copies of the last showing, takes the shared reward list from the dialog's context,
// ranks it in place and then makes one copy of the hidden template per reward. Awake must have
// hidden the template before, because each copy is switched on by itself.
constexpr const char* kItem = "UIHeroPoolShowcaseItem";  ///< the reward template

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The dialog's widgets, each named once: the items' content, the title, the three buttons and the item template
// with its own widgets.
const BindTable<UIHeroPoolShowcase>& UIHeroPoolShowcase::Bindings() {
    static const BindTable<UIHeroPoolShowcase> table = [] {
        using U = UIHeroPoolShowcase;
        // The close and OK buttons both call Close, while the return button calls Back.
        BindTable<U> t = {
            Bind::Object("goContent", &U::_goContent), Bind::Text("txtTitle", &U::_txtTitle),
            Bind::OnClick("btnClose", &U::Close),      Bind::OnClick("btnOK", &U::Close),
            Bind::OnClick("btnReturn", &U::Back),
        };
        t.push_back(Bind::Part(kItem, &U::_item));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the reward template is saved hidden.
const LayoutHintTable& UIHeroPoolShowcase::LayoutHints() {
    // The same name is used here and in Bindings, so the template that is laid out is the one that
    // gets bound.
    static const LayoutHintTable hints = PartHints(UIHeroPoolShowcaseItem::Widgets(kItem), kItem);
    return hints;
}

void UIHeroPoolShowcase::RegisterClass() {
    (void)UIHeroPoolShowcaseItem::Shipped();
    RegisterBoundWithHints<UIHeroPoolShowcase, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroPoolShowcase::Awake() {
    CGameUI::Awake();
    if (UIHeroPoolShowcaseItem* tmpl = _item.get()) {
        tmpl->GameObject().SetActive(false);
    }
    SetText(_txtTitle.get(), Localization::GetText("hero_get_title"));
    SetShown(_txtTitle.get(), true);
}

void UIHeroPoolShowcase::ClearList() {
    for (const eng::Ref<UIHeroPoolShowcaseItem>& item : _itemList) {
        // An item may already be gone, so each reference is resolved before its object is
        // destroyed.
        if (UIHeroPoolShowcaseItem* i = item.get()) {
            eng::Destroy(&i->GameObject());
        }
    }
    _itemList.clear();
}

// Quality is written first because the sort reads nothing else. A reward whose hero or item row is
// missing keeps the quality it came with.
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
    // The stable sort keeps equal qualities in the order they arrived: 3, 5, 3, 4 becomes 5, 4, 3,
    // 3 with the first 3 still ahead of the second.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const JCItemData& a, const JCItemData& b) { return a.quality > b.quality; });
}

void UIHeroPoolShowcase::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Clearing comes before the payload check, so opening without a list shows no items instead of
    // the previous ones.
    ClearList();
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact: a shared pointer to a const vector would not be found.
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
        // The copy comes from a template that Awake switched off, so it has to be switched on
        // here.
        copy->GameObject().SetActive(true);
        copy->SetConfig(reward);
        _itemList.emplace_back(copy);
    }
}

}  // namespace wendle
