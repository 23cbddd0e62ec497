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
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr std::array<const char*, UIHeroExchangeDialog::kTabCount> kTabNames = {"btnCharger", "btnGreen", "btnBlue",
                                                                                "btnPurple"};
constexpr const char* kTemplate = "UIHeroExchangeItem";

/// The card template with its faces, buttons and texts bound.
std::vector<eng::WidgetRow> CardTemplate() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string at(kTemplate);
    eng::WidgetRow card{at, K::Registered, "UIHeroExchangeItem"};
    card.inactive = true;
    std::vector<eng::WidgetRow> parts = {{at + "/goHeroTouch", K::Go, {}},
                                         {at + "/goHeroTouch/btnHero", K::Btn, {}},
                                         {at + "/goHeroTouch/btnShowText", K::Btn, {}},
                                         {at + "/goTextTouch", K::Go, {}, {}, 0, {}, true},
                                         {at + "/goTextTouch/btnHideText", K::Btn, {}},
                                         {at + "/goTextTouch/txtHeroName", K::Txt, {}},
                                         {at + "/goTextTouch/txtHeroType", K::Txt, {}},
                                         {at + "/goTextTouch/txtSkillName", K::Txt, {}},
                                         {at + "/goTextTouch/txtSkillDesc", K::Txt, {}},
                                         {at + "/txtPrice", K::Txt, {}}};
    for (const eng::WidgetRow& part : parts) {
        const std::string& path = part.name;
        card.values.emplace_back("_" + path.substr(path.rfind('/') + 1), V::String(path));
    }
    std::vector<eng::WidgetRow> out{std::move(card)};
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

}  // namespace

void UIHeroExchangeDialog::RegisterClass() {
    UIHeroExchangeItem::RegisterClass();
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {{"txtTitle", K::Txt, {}},
                                           {"txtCount", K::Txt, {}},
                                           {"goContent", K::Go, {}},
                                           {"btnClose", K::Btn, {}},
                                           {"btnReturn", K::Btn, {}}};
    for (const char* tab : kTabNames) {
        widgets.push_back({tab, K::Btn, {}});
    }
    for (eng::WidgetRow& part : CardTemplate()) {
        widgets.push_back(std::move(part));
    }
    DialogRegistry::Register<UIHeroExchangeDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroExchangeDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtCount = link->Get<eng::Text>("txtCount");
    _goContent = link->Get("goContent");
    _itemTemplate = link->Get<UIHeroExchangeItem>(kTemplate);
    SetShown(_itemTemplate.get(), false);
    for (int32_t i = 0; i < kTabCount; ++i) {
        _tabList[static_cast<size_t>(i)] = link->Get<eng::Button>(kTabNames[static_cast<size_t>(i)]);
        link->AddClickEvent(kTabNames[static_cast<size_t>(i)], [this, i] { OnClickTab(i); });
    }
    if (_txtTitle) {
        SetText(_txtTitle.get(), Localization::GetText("building44_name"));
        SetShown(_txtTitle.get(), true);
    }
    link->AddClickEvent("btnClose", [this] { CloseAbsolute(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
}

eng::Button* UIHeroExchangeDialog::Tab(int32_t index) const {
    return index >= 0 && index < kTabCount ? _tabList[static_cast<size_t>(index)].get() : nullptr;
}

void UIHeroExchangeDialog::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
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

void UIHeroExchangeDialog::ClearItems() {
    for (const eng::Ref<UIHeroExchangeItem>& item : _itemList) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

bool UIHeroExchangeDialog::OnTab(const JCShopData& row, int32_t index) {
    if (index == 0) {
        return Util::IsCharge(UIHeroExchangeItem::HeroTypeOf(row));
    }
    const int32_t hero = row.rewards.empty() ? 0 : row.rewards.front().id;
    const std::shared_ptr<JCHeroData> config = HeroMgr::Instance()->GetHeroConfig(hero);
    return config && config->quality == index && !Util::IsCharge(hero);
}

void UIHeroExchangeDialog::OnClickTab(int32_t index) {
    if (index < 0 || index >= kTabCount) {
        return;
    }
    _showingIndex = index;
    for (int32_t i = 0; i < kTabCount; ++i) {
        if (eng::Button* tab = Tab(i)) {
            tab->SetInteractable(i != index);
        }
    }
    ClearItems();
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
