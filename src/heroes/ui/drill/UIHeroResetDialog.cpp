// The hero experience reset dialog.
#include "heroes/ui/drill/UIHeroResetDialog.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/BagMgr.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows a hero before and after an experience reset, previews the items it returns and sends the
// request if the cost is covered. Each showing runs InitUI, which drops the old reward cells,
// fills both hero cells for the id in HeroMgr::ClickingReset and makes one cell per item of
// ReturnPreview. That preview is worked out locally from the hero's experience and break levels
// and is not part of the request, which carries only the hero id. The dialog stays open after the
// request until HeroExperienceResetSuccess closes it.
constexpr const char* kLayout = "goLayout";  ///< the rewards' row

/// The reward cell template in it.
std::string RewardCell() { return std::string(kLayout) + "/UIPropItem"; }

constexpr int32_t kItemType = 1;
constexpr int32_t kBreakGroup = 1;

// Points into the config table and is not a copy, so callers use it at once and do not keep it.
// Only the first configured entry counts; a missing table or an empty list gives null.
const JCItemData* ResetCost() {
    const auto normal = JCNormal::Instance();
    return normal && !normal->normal.resetExperienceValue.empty() ? &normal->normal.resetExperienceValue.front()
                                                                  : nullptr;
}

JCItemData Item(int32_t id, int64_t number, int32_t quality) {
    JCItemData item;
    item.type = kItemType;
    item.id = id;
    item.number = number;
    item.quality = quality;
    return item;
}

}  // namespace

// The reset's widgets, each named once: the hero before and after, the returned items' row with its hidden cell, the
// cost, and the two buttons.
const BindTable<UIHeroResetDialog>& UIHeroResetDialog::Bindings() {
    using U = UIHeroResetDialog;
    static const BindTable<U> table{
        Bind::Part("UIHeroDrillSmallItem1", &U::_heroItem1),
        Bind::Part("UIHeroDrillSmallItem2", &U::_heroItem2),
        Bind::Object(kLayout, &U::_goLayout),
        Bind::Part(RewardCell(), &U::_rewardIcon),
        Bind::Text("txtCost", &U::_txtCost),
        Bind::Image("imgCost", &U::_imgCost),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::OnClick("btnReset", &U::OnClickReset),
    };
    return table;
}

// How the widgets are laid out: the rewards side by side, their cell template saved hidden.
const LayoutHintTable& UIHeroResetDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow layout = HintWithParts(kLayout, {"HorizontalLayoutGroup"});
        eng::WidgetRow cell = HiddenHint(RewardCell());
        return LayoutHintTable{std::move(layout), std::move(cell)};
    }();
    return hints;
}

void UIHeroResetDialog::RegisterClass() {
    RegisterBoundWithHints<UIHeroResetDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroResetDialog::OnUIEnable() {
    // Keeps a single success handler even if the dialog is enabled twice in a row.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroExperienceResetSuccess>(
        [this](const EventSender&, const CEvent::HeroExperienceResetSuccess&) { OnHeroExperienceResetSuccess(); });
    InitConfig();
    InitUI();
}

void UIHeroResetDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroResetDialog::ClearList() {
    for (const auto& cell : _itemList) {
        // A cell may already be gone, in which case its reference gives null. Destroying the scene
        // object removes the whole cell, not just its component.
        if (UIPropItem* c = cell.get()) {
            eng::Destroy(&c->GameObject());
        }
    }
    _itemList.clear();
}

std::vector<JCItemData> UIHeroResetDialog::ReturnPreview(const HeroData& hero) {
    std::vector<JCItemData> items;
    int64_t rest = hero.UpCurExp();
    // Splits the experience greedily, which relies on kExpItems running from the largest worth to
    // the smallest. If the items were worth 1000, 500, 100, 50 and 10, then 2357 would give two of
    // the first (357 left), none of the second, three of the third (57 left) and one of the fourth
    // (7 left).
    for (const int32_t id : kExpItems) {
        const auto prop = PropMgr::Instance()->GetPropDataWithDefault(id);
        const int64_t e = prop ? prop->ExpAdd() : 0;
        // An item without its row or worth no experience cannot divide the rest.
        if (e <= 0 || rest <= 0 || rest < e) {
            continue;
        }
        items.push_back(Item(id, rest / e, prop->Quality()));
        rest %= e;
    }
    // Any remainder is rounded up to one more of the smallest item. It joins that item's entry if
    // there is one, so the item does not take two cells; in the example above the 7 left adds a
    // new entry of one.
    if (rest > 0) {
        auto smallest =
            std::find_if(items.begin(), items.end(), [](const JCItemData& i) { return i.id == kSmallestExpItem; });
        if (smallest != items.end()) {
            smallest->number += 1;
            // The number changed after the item was built, so the item is updated afterwards; the
            // accumulated break item below follows the same order.
            smallest->UpdateItemData();
        } else {
            const auto prop = PropMgr::Instance()->GetPropDataWithDefault(kSmallestExpItem);
            items.push_back(Item(kSmallestExpItem, 1, prop ? prop->Quality() : 0));
        }
    }
    if (hero.Level() < kBreakFrom) {
        return items;
    }
    int64_t fragments = 0;
    std::optional<JCItemData> accumulated;
    // Both ends count: a hero at level 203 adds up the rows of 201, 202 and 203. Levels without a
    // row add nothing.
    for (int64_t level = kBreakFrom; level <= hero.Level(); ++level) {
        const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(level, kBreakGroup);
        if (!row) {
            continue;
        }
        fragments += row->costFragment;
        // The first row with a cost supplies the whole item and later rows add only their number,
        // so 5 and then 8 become one entry of 13. This relies on the rows naming the same item.
        if (!row->cost1.empty()) {
            if (!accumulated) {
                accumulated = row->cost1.front();
            } else {
                accumulated->number += row->cost1.front().number;
            }
        }
    }
    // The fragments' item id comes from the hero's own config row, so without that row they cannot
    // be listed.
    if (fragments > 0 && hero.LocalCfg()) {
        items.push_back(Item(hero.LocalCfg()->patch, fragments, hero.Quality()));
    }
    if (accumulated) {
        accumulated->UpdateItemData();
        items.push_back(*accumulated);
    }
    return items;
}

void UIHeroResetDialog::InitUI() {
    ClearList();
    const int64_t heroId = HeroMgr::Instance()->ClickingReset();
    // Both cells start from the same hero; the second is turned into the "after" view below by
    // overwriting its level, which therefore has to follow SetConfig.
    for (UIHeroDrillSmallItem* cell : {_heroItem1.get(), _heroItem2.get()}) {
        if (cell) {
            cell->SetConfig(std::make_shared<UIHeroBagItemData>(heroId, true));
        }
    }
    if (UIHeroDrillSmallItem* after = _heroItem2.get()) {
        after->SetLevel(1);
    }
    if (const auto hero = HeroMgr::Instance()->GetHeroData(heroId); hero && _rewardIcon && _goLayout) {
        for (JCItemData& item : ReturnPreview(*hero)) {
            auto* cell = eng::Instantiate(*_rewardIcon, &_goLayout->transform());
            if (!cell) {
                continue;
            }
            // The template is saved hidden, so each copy has to be switched on.
            cell->GameObject().SetActive(true);
            cell->Show(item);
            cell->SetDescEnable(true);
            _itemList.emplace_back(cell);
        }
    }
    if (const JCItemData* cost = ResetCost()) {
        const int64_t owned = BagMgr::Instance()->GetResNum(cost->BigType(), cost->id);
        // Only the owned amount turns red, and only when it falls short: 3 of 10 shows a red 3
        // before "/10", while 10 of 10 stays plain.
        widget_show::SetText(_txtCost.get(), owned < cost->number
                                                 ? text::Format("<color=#FF0000>{0}</color>/{1}", owned, cost->number)
                                                 : text::Format("{0}/{1}", owned, cost->number));
        if (_imgCost) {
            ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), *cost);
        }
    }
}

void UIHeroResetDialog::OnClickReset() {
    const JCItemData* cost = ResetCost();
    // A missing cost is refused like an unaffordable one, so a gap in the config does not give a
    // free reset.
    if (!cost || !BagMgr::Instance()->CheckResEnough(cost)) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    // The id is read again at the click, so ClickingReset must still name the hero that was drawn.
    HeroMgr::Instance()->ReqHeroExperienceReset(HeroMgr::Instance()->ClickingReset());
}

void UIHeroResetDialog::OnHeroExperienceResetSuccess() {
    DebugLogger::Log("UIHeroResetDialog: the experience reset is done");
    Close();
}

}  // namespace wendle
