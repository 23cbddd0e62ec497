// The hero exchange shop dialog.
#include "heroes/ui/exchange/UIHeroExchangeDialog.h"

#include <string>
#include <utility>

#include "config/tables/JCHero.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/exchange/UIHeroExchangeItem.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Lists the exchange shop's rows as cards, one tab at a time. Enabling the dialog loads the shop
// group's rows and opens tab 0; OnClickTab then destroys the old cards, filters the rows through
// OnTab and makes a copy of the hidden card template for each match. The cards handle their own
// purchases, and the dialog learns of a success only through the purchase event, which closes it.
// The position of a name in this array is the tab index used throughout, and on the last three
// tabs it is also the hero quality shown.
constexpr std::array<const char*, UIHeroExchangeDialog::kTabCount> kTabNames = {"btnCharger", "btnGreen", "btnBlue",
                                                                                "btnPurple"};
constexpr const char* kTemplate = "UIHeroExchangeItem";

/// The card template with its faces, buttons and texts bound.
std::vector<eng::WidgetRow> CardTemplate() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string at(kTemplate);
    eng::WidgetRow card{at, K::Registered, "UIHeroExchangeItem"};
    // Only copies of this row are meant to be seen: OnClickTab shows each copy after making it.
    card.inactive = true;
    const std::string hero = at + "/goHeroTouch";
    const std::string text = at + "/goTextTouch";
    std::vector<eng::WidgetRow> parts = {{hero, K::Go, {}},
                                         {hero + "/btnHero", K::Btn, {}},
                                         {hero + "/btnShowText", K::Btn, {}},
                                         {text, K::Go, {}, {}, 0, {}, true},
                                         {text + "/btnHideText", K::Btn, {}},
                                         {text + "/txtHeroName", K::Txt, {}},
                                         {text + "/txtHeroType", K::Txt, {}},
                                         {text + "/txtSkillName", K::Txt, {}},
                                         {text + "/txtSkillDesc", K::Txt, {}},
                                         {at + "/txtPrice", K::Txt, {}}};
    // Each part is wired to the card field named after the last piece of its path:
    // "UIHeroExchangeItem/goHeroTouch/btnHero" sets "_btnHero". These names have to match the ones
    // the card registers in its RegisterFields, so renaming a part means renaming the field there
    // too.
    for (const eng::WidgetRow& part : parts) {
        const std::string& path = part.name;
        card.values.emplace_back("_" + path.substr(path.rfind('/') + 1), V::String(path));
    }
    std::vector<eng::WidgetRow> out{std::move(card)};
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

}  // namespace

// The shop's widgets, each named once: the title, the currency count, the cards' parent, the two ways out, the four
// tabs and the hidden card template.
const BindTable<UIHeroExchangeDialog>& UIHeroExchangeDialog::Bindings() {
    static const BindTable<UIHeroExchangeDialog> table = [] {
        using U = UIHeroExchangeDialog;
        using K = eng::WidgetKind;
        BindTable<U> t = {
            Bind::Text("txtTitle", &U::_txtTitle),     Bind::Text("txtCount", &U::_txtCount),
            Bind::Object("goContent", &U::_goContent), Bind::OnClick("btnClose", &U::CloseAbsolute),
            Bind::OnClick("btnReturn", &U::Back),
        };
        for (size_t i = 0; i < kTabNames.size(); ++i) {
            const std::string name = kTabNames[i];
            // The index and the name are captured by value, because the binding runs after this
            // loop has ended. One step both keeps the button for Tab and routes its click to
            // OnClickTab.
            t.emplace_back(eng::WidgetRow{name, K::Btn, {}}, [i, name](U& u, UILink& link) {
                u._tabList[i] = link.Get<eng::Button>(name);
                link.AddClickEvent(name, [&u, i] { u.OnClickTab(static_cast<int32_t>(i)); });
            });
        }
        t.push_back(Bind::Part(kTemplate, &U::_itemTemplate));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the card template, saved hidden, with its faces, buttons and texts.
const LayoutHintTable& UIHeroExchangeDialog::LayoutHints() {
    static const LayoutHintTable hints = PartHints(CardTemplate(), kTemplate);
    return hints;
}

void UIHeroExchangeDialog::RegisterClass() {
    // The template row names the card's type, so the card is registered along with the dialog.
    UIHeroExchangeItem::RegisterClass();
    RegisterBoundWithHints<UIHeroExchangeDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroExchangeDialog::Awake() {
    CGameUI::Awake();
    // Hides the template itself, also when the layout did not save it hidden.
    SetShown(_itemTemplate.get(), false);
    if (_txtTitle) {
        SetText(_txtTitle.get(), Localization::GetText("building44_name"));
        SetShown(_txtTitle.get(), true);
    }
}

eng::Button* UIHeroExchangeDialog::Tab(int32_t index) const {
    return index >= 0 && index < kTabCount ? _tabList[static_cast<size_t>(index)].get() : nullptr;
}

void UIHeroExchangeDialog::OnUIEnable() {
    // Drops handlers left from an earlier enable, so a purchase is not answered twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    // Cleared first, so a group without rows leaves an empty shop and not the rows of the last
    // opening.
    _configList.clear();
    if (auto rows = StoreMgr::Instance()->GetLocalShopDatasByGroup(kShopGroup)) {
        _configList = *rows;
    }
    OnClickTab(0);
}

void UIHeroExchangeDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    ClearItems();
}

// A card may already be gone by now, so each reference is tested before its object is destroyed.
// The list is emptied in either case.
void UIHeroExchangeDialog::ClearItems() {
    for (const eng::Ref<UIHeroExchangeItem>& item : _itemList) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

bool UIHeroExchangeDialog::OnTab(const JCShopData& row, int32_t index) {
    // The paid tab tests the mapped hero id: a row rewarding 11102 is checked as hero 6902.
    if (index == 0) {
        return Util::IsCharge(UIHeroExchangeItem::HeroTypeOf(row));
    }
    // The quality tabs look up the reward id as it stands, without that mapping. A row without
    // rewards counts as hero 0.
    const int32_t hero = row.rewards.empty() ? 0 : row.rewards.front().id;
    const std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(hero);
    // Quality 2 lands on tab 2. Paid heroes are kept out here whatever their quality, and an
    // unpaid hero whose quality is not 1 to 3 appears on no tab.
    return config && config->quality == index && !Util::IsCharge(hero);
}

void UIHeroExchangeDialog::OnClickTab(int32_t index) {
    if (index < 0 || index >= kTabCount) {
        return;
    }
    _showingIndex = index;
    // The open tab's button is switched off and the others on, which marks the current tab and
    // stops it from being clicked again.
    for (int32_t i = 0; i < kTabCount; ++i) {
        if (eng::Button* tab = Tab(i)) {
            tab->SetInteractable(i != index);
        }
    }
    ClearItems();
    // Read again on each tab change, and before the check below, so the count is right even when
    // no cards can be made.
    SetText(_txtCount.get(), std::to_string(PropMgr::Instance()->GetPropsCountById(kCountItem)));
    if (!_itemTemplate || !_goContent) {
        return;
    }
    for (const std::shared_ptr<JCShopData>& row : _configList) {
        if (!row || !OnTab(*row, index)) {
            continue;
        }
        UIHeroExchangeItem* item = eng::Instantiate(*_itemTemplate, &_goContent->transform());
        if (!item) {
            continue;
        }
        // The copy comes from a hidden template, so it has to be shown explicitly.
        SetShown(item, true);
        item->SetConfig(*row);
        _itemList.emplace_back(item);
    }
}

void UIHeroExchangeDialog::OnShopPurchaseSuccess() {
    UIPopupTips::ShowLocalized("continue_purchase_buy_success");
    CloseAbsolute();
}

}  // namespace wendle
