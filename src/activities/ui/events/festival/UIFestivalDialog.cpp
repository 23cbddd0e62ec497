// The festival event dialog: its widgets, tabs, page switch and red dots.
#include "activities/ui/events/festival/UIFestivalDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/festival/ActivationTaslItem.h"
#include "activities/ui/events/festival/UIActivationEvent.h"
#include "activities/ui/events/festival/UIBuffEvent.h"
#include "activities/ui/events/festival/UIFestiveBuffItem.h"
#include "activities/ui/events/festival/UINationalDayGiftCom.h"
#include "activities/ui/events/festival/UINationalDayGiftItem.h"
#include "activities/ui/events/festival/UISeaEvent.h"
#include "activities/ui/events/festival/UISignEvent.h"
#include "activities/ui/events/festival/UISignItem.h"
#include "activities/ui/events/festival/UISignLastItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/FuncID.h"
#include "player/RedDotMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr eng::Color kSelectedLabel = Rgb(46, 15, 7);
constexpr eng::Color kNormalLabel = Rgb(254, 247, 177);
constexpr int32_t kSignDays = 6;   ///< the normal day items beside the last-day item
constexpr double kRowHeight = 40;  ///< the activity list's cell
constexpr int kSeaFlags = 5;       ///< the sea map's strongholds

constexpr const char* kTabStrip = "goTab";  ///< the tab strip
constexpr const char* kTab = "btnTab";      ///< its hidden template
constexpr const char* kSignPage = "UISignEvent";
constexpr const char* kBuffPage = "UIBuffEvent";
constexpr const char* kActivationPage = "UIActivationEvent";
constexpr const char* kSeaPage = "UISeaEvent";
constexpr const char* kGiftPage = "UINationalDayGift";
/// Where each page stands: right below the tab strip, over the one room they share (one shows at a time), so a
/// column of rows grows down over the free middle of the screen.
constexpr eng::GridPlace kPageAt{0, 1};

/// The sea page's layout: its flags, explosions and airplanes, which take no press (the airplanes stay where they land,
/// over whatever stands there), the target rewards' row with its template; its other fields get widgets of their own.
void AddSeaPage(LayoutHintTable& rows) {
    using K = eng::WidgetKind;
    const std::string page = kSeaPage;
    const std::string rewards = page + "/goRewardLayout";
    const std::string reward = page + "/goReward";
    eng::WidgetRow sea = HintFor(page);
    sea.inactive = true;
    sea.place = kPageAt;
    sea.values = {{"_goRewardLayout", eng::LayoutValue::String(rewards)},
                  {"_goReward", eng::LayoutValue::String(reward)}};
    std::vector<eng::WidgetRow> pictures;
    const auto group = [&](const std::string& field, const std::string& under, const std::string& name, int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(page + "/" + under + "/" + name + std::to_string(i));
            eng::WidgetRow img{paths.back(), K::Registered, "Image"};
            img.values = {{"raycastTarget", eng::LayoutValue::Bool(false)}};
            pictures.push_back(std::move(img));
        }
        sea.refLists.emplace_back(field, std::move(paths));
    };
    group("_imgFlag", "goFlags", "imgFlag", kSeaFlags);
    group("_imgBombAnimation", "goBombs", "imgBomb", UISeaEvent::kFrames);
    group("_imgAirplane", "goPlanes", "imgAirplane", UISeaEvent::kFrames);
    rows.push_back(std::move(sea));
    for (eng::WidgetRow& row : pictures) {
        rows.push_back(std::move(row));
    }
    rows.push_back(eng::WidgetRow{rewards, K::Go, {}, {"HorizontalLayoutGroup"}});
    eng::WidgetRow tmpl{reward, K::Registered, "UICommonRewardIcon"};
    tmpl.inactive = true;
    rows.push_back(std::move(tmpl));
}

}  // namespace

// The dialog's widgets, each named once: the tab strip with its template, the five pages and the close button.
const BindTable<UIFestivalDialog>& UIFestivalDialog::Bindings() {
    using U = UIFestivalDialog;
    static const BindTable<U> table{
        Bind::Object(kTabStrip, &U::_goTab),
        Bind::Button(kTab, &U::_btnTab),
        Bind::Part(kSignPage, &U::_signEvent),
        Bind::Part(kActivationPage, &U::_activationEvent),
        Bind::Part(kBuffPage, &U::_buffEvent),
        Bind::Part(kSeaPage, &U::_seaEvent),
        Bind::Part(kGiftPage, &U::_nationalDayGiftCom),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the widgets are laid out: the tab strip first (the pages below it stand over nothing the player presses), its
// template hidden; the five pages saved inactive (shown by their tabs), each with its lists and row templates.
const LayoutHintTable& UIFestivalDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable rows;
        const auto page = [](const std::string& name) {
            eng::WidgetRow row = HintFor(name);
            row.inactive = true;
            row.place = kPageAt;
            return row;
        };
        eng::WidgetRow strip = HintFor(kTabStrip);
        strip.parts = {"HorizontalLayoutGroup"};
        rows.push_back(std::move(strip));
        const std::string tabName = kTab;
        eng::WidgetRow tab = HintFor(tabName);
        tab.inactive = true;
        rows.push_back(std::move(tab));
        for (const char* part : {"txtTab", "imgTab", "imgDot"}) {
            rows.push_back(eng::WidgetRow{tabName + "/" + part, eng::WidgetKindOf(part), {}});
        }
        eng::WidgetRow sign = page(kSignPage);
        const std::string dayRow = std::string(kSignPage) + "/goDays";
        std::vector<std::string> days;
        for (int32_t d = 0; d < kSignDays; ++d) {
            days.push_back(dayRow + "/UISignItem" + std::to_string(d));
        }
        sign.refLists = {{"_normalTask", days}};
        rows.push_back(std::move(sign));
        // The day items stand side by side, so each claim button can be pressed.
        rows.push_back(eng::WidgetRow{dayRow, K::Go, {}, {"HorizontalLayoutGroup"}});
        for (const std::string& day : days) {
            const std::string lock = day + "/imgLock";
            eng::WidgetRow item{day, K::Registered, "UISignItem"};
            item.values = {{"_imgLock", eng::LayoutValue::String(lock)}};
            rows.push_back(std::move(item));
            rows.push_back(eng::WidgetRow{lock, K::Img, {}});
        }
        // The activity list: a vertical recycling list of rows as high as its viewport.
        const std::string list = std::string(kActivationPage) + "/svfTasks";
        const std::string view = list + "/ScrollView";
        eng::WidgetRow tasks = page(kActivationPage);
        const std::string taskRow = std::string(kActivationPage) + "/ActivationTaslItem";
        tasks.values = {{"_itemContent", eng::LayoutValue::String(list)},
                        {"_taskItem", eng::LayoutValue::String(taskRow)}};
        rows.push_back(std::move(tasks));
        // The row's background is the row itself, pressed at its centre; its claim button stands at its top.
        eng::WidgetRow rowTmpl{taskRow, K::Registered, "ActivationTaslItem", {"Image", "Button"}};
        rowTmpl.inactive = true;
        rowTmpl.values = {{"_imgBg", eng::LayoutValue::String(taskRow)}};
        rows.push_back(std::move(rowTmpl));
        eng::WidgetRow filler{list, K::Registered, "ScrollViewFiller"};
        filler.values = {{"ScrollView", eng::LayoutValue::String(view)},
                         {"CellSize", eng::LayoutValue::Number(kRowHeight)}};
        rows.push_back(std::move(filler));
        rows.push_back(eng::WidgetRow{view, K::Registered, "ScrollRect"});
        eng::WidgetRow buff = page(kBuffPage);
        const std::string buffs = std::string(kBuffPage) + "/goContent";
        buff.values = {{"_goContent", eng::LayoutValue::String(buffs)}};
        rows.push_back(std::move(buff));
        // The buff items stand in a column, so each can be pressed.
        rows.push_back(eng::WidgetRow{buffs, K::Go, {}, {"VerticalLayoutGroup"}});
        AddSeaPage(rows);
        // The gift page: its two tabs, the rows' column and the row template, whose buy button holds the price icon
        // two levels down.
        const std::string gift = kGiftPage;
        const std::string giftRow = gift + "/UINationalDayGiftItem";
        const std::string buy = giftRow + "/btnBuy";
        const std::string priceRow = buy + "/goPrice";
        const std::string priceIcon = priceRow + "/imgPrice";
        const std::string giftTabs = gift + "/goTabs";
        const std::string giftList = gift + "/goGifts";
        eng::WidgetRow gifts = page(gift);
        gifts.values = {{"_tabButtonGroup", eng::LayoutValue::String(giftTabs)},
                        {"_giftContent", eng::LayoutValue::String(giftList)},
                        {"_giftItem", eng::LayoutValue::String(giftRow)}};
        rows.push_back(std::move(gifts));
        rows.push_back(eng::WidgetRow{giftTabs, K::Registered, "TabButtonGroup", {}, 2, "TabButton"});
        rows.push_back(eng::WidgetRow{giftList, K::Go, {}, {"VerticalLayoutGroup"}});
        eng::WidgetRow giftTmpl{giftRow, K::Registered, "UINationalDayGiftItem"};
        giftTmpl.inactive = true;
        const std::string giftItems = giftRow + "/_transContent";
        giftTmpl.values = {{"_priceIcon", eng::LayoutValue::String(priceIcon)},
                           {"_transContent", eng::LayoutValue::String(giftItems)}};
        rows.push_back(std::move(giftTmpl));
        // The row's reward icons stand side by side, each pressed for its details.
        rows.push_back(eng::WidgetRow{giftItems, K::Go, {}, {"HorizontalLayoutGroup"}});
        rows.push_back(eng::WidgetRow{buy, K::Btn, {}});
        rows.push_back(eng::WidgetRow{priceRow, K::Go, {}});
        rows.push_back(eng::WidgetRow{priceIcon, K::Img, {}});
        return rows;
    }();
    return hints;
}

void UIFestivalDialog::RegisterClass() {
    RegisterBoundWithHints<UIFestivalDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIFestivalDialog::Awake() {
    CGameUI::Awake();
    const std::pair<EActivityFestival, eng::SceneObject*> pages[] = {
        {EActivityFestival::Tab0, _signEvent ? &_signEvent->GameObject() : nullptr},
        {EActivityFestival::Tab1, _buffEvent ? &_buffEvent->GameObject() : nullptr},
        {EActivityFestival::Tab2, _activationEvent ? &_activationEvent->GameObject() : nullptr},
        {EActivityFestival::Tab3, _seaEvent ? &_seaEvent->GameObject() : nullptr},
        {EActivityFestival::Tab4, _nationalDayGiftCom ? &_nationalDayGiftCom->GameObject() : nullptr},
    };
    for (const auto& [tab, object] : pages) {
        _eventList[tab] = object;
    }
    _dotList = {{EActivityFestival::Tab1, static_cast<int32_t>(FuncID::Festival_Buff)},
                {EActivityFestival::Tab3, static_cast<int32_t>(FuncID::Festival_Sea)},
                {EActivityFestival::Tab0, static_cast<int32_t>(FuncID::Festival_Sign)},
                {EActivityFestival::Tab2, static_cast<int32_t>(FuncID::Festival_Activation)}};
    tabs_.Bind(_goTab, _btnTab);
}

eng::SceneObject* UIFestivalDialog::Page(EActivityFestival tab) const {
    auto it = _eventList.find(tab);
    return it == _eventList.end() ? nullptr : it->second.get();
}

void UIFestivalDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::RefershFestivalDot>(
        [this](const EventSender&, const CEvent::RefershFestivalDot&) { RefershFestivalDot(); });
    BuildTabs();
    OnClickTab(0);
}

void UIFestivalDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    tabs_.Clear();
    CEventManager::UnregEventHandler(this);
}

void UIFestivalDialog::BuildTabs() {
    std::vector<EventTabStrip::Tab> tabs;
    for (int32_t t = 0; t < kTabs; ++t) {
        const JCActivityData* config = ActivityMgr::Instance()->GetFestivalConfig(static_cast<EActivityFestival>(t));
        tabs.push_back({config ? config->ActName() : "tab" + std::to_string(t)});
    }
    tabs_.Build(tabs, [this](size_t i) { OnClickTab(static_cast<int32_t>(i)); });
    for (int32_t t = 0; t < kTabs; ++t) {
        bool shown = false;
        for (const auto& [tab, type] : _dotList) {
            if (static_cast<int32_t>(tab) == t) {
                shown = RedDotMgr::Instance()->GetCountFromType(type, "") > 0;
            }
        }
        tabs_.SetDot(static_cast<size_t>(t), shown);
    }
}

void UIFestivalDialog::OnClickTab(int32_t index) {
    _indexClicking = index;
    tabs_.Select(static_cast<size_t>(index), {kSelectedLabel, kNormalLabel});
    const auto& buttons = tabs_.Tabs();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool selected = static_cast<int32_t>(i) == index;
        if (eng::Button* b = buttons[i].get()) {
            b->SetInteractable(!selected);
        }
        if (eng::SceneObject* page = Page(static_cast<EActivityFestival>(i))) {
            page->SetActive(selected);
        }
    }
}

void UIFestivalDialog::RefershFestivalDot() {
    for (const auto& [tab, type] : _dotList) {
        const int32_t count = RedDotMgr::Instance()->GetCountFromType(type, "");
        const size_t index = static_cast<size_t>(tab);
        if (index >= tabs_.Tabs().size()) {
            continue;
        }
        tabs_.SetDot(index, count >= 1);
    }
}

void UIFestivalDialog::OnClickClose() { CloseAbsolute(); }

}  // namespace wendle
