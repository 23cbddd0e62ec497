// The card upgrade dialog.
#include "heroes/ui/cards/UIHeroCardUpgrade.h"

#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cards/UIHeroCardUpCostItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows what raising one card costs and changes, and sends the upgrade request. OnUIEnable takes
// the card id from the context and calls ShowContent, which looks the card up again, fills the
// levels, descriptions and resources, and then draws the cost cells. OnClickUpgrade runs the
// checks and ends in SendMsg, directly or through the shortage pop-up's answer. The dialog does
// not redraw itself after sending: it waits for the HeroEquip event of type Upgrade, which runs
// ShowContent again. Description lines and cost cells are kept in lists and reused between draws.
constexpr const char* kCurLevel = "txtCurLevel";  ///< the card's level now and next, each above its description
constexpr const char* kNextLevel = "txtNextLevel";
constexpr const char* kCurDesc = "goCurDesc";
constexpr const char* kNextDesc = "goNextDesc";
constexpr const char* kCost = "goHeroCostItem";  ///< the cost row template

using widget_show::SetShown;
using widget_show::SetText;

void Tip(const char* key) { UIPopupTips::Show(Localization::GetText(key), 0); }

}  // namespace

// The card upgrade's widgets, each named once: this and the next level with their description lines (each line a
// hidden template), the two cards, the two resources, the cost cells with their hidden template, the three ways out
// (each destroys the dialog) and the upgrade button.
const BindTable<UIHeroCardUpgrade>& UIHeroCardUpgrade::Bindings() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const BindTable<UIHeroCardUpgrade> table = [] {
        using U = UIHeroCardUpgrade;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text(kCurLevel, &U::_curCardLevel),
            Bind::Text(std::string(kCurDesc) + "/txtCurDesc", &U::_curCardDesc),
            Bind::Text(kNextLevel, &U::_nextCardLevel),
            Bind::Text(std::string(kNextDesc) + "/txtNextDesc", &U::_nextCardDesc),
            Bind::Part("goCurCardItem", &U::_curCard),
            Bind::Part("goNextCardItem", &U::_nextCard),
            Bind::Part("goRes1", &U::_resOil),
            Bind::Part("goRes2", &U::_resU),
            Bind::Object("goContent", &U::_itemContent),
            Bind::Part(kCost, &U::_itemTemplate),
            Bind::OnClick("btnReturn", &U::Dispose),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::OnClick("btnUpgrade", &U::OnClickUpgrade),
        };
    }();
    return table;
}

// How the widgets are laid out: each description's own node, and the cost row template saved hidden.
const LayoutHintTable& UIHeroCardUpgrade::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow cost = HiddenHint(kCost);
        return LayoutHintTable{
            HintFor(kCurLevel),  eng::WidgetRow{kCurDesc, K::Go, {}},
            HintFor(kNextLevel), eng::WidgetRow{kNextDesc, K::Go, {}},
            std::move(cost),
        };
    }();
    return hints;
}

void UIHeroCardUpgrade::RegisterClass() {
    // The cost cell's type is registered along with the dialog, because the bindings refer to a
    // template of that type.
    UIHeroCardUpCostItem::RegisterClass();
    RegisterBoundWithHints<UIHeroCardUpgrade, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The description templates are hidden and their parents remembered as the columns that
// ShowDescLines fills. A template that is not bound leaves its column null, and that column's
// lines are then skipped.
void UIHeroCardUpgrade::Awake() {
    CGameUI::Awake();
    for (eng::Text* templ : {_curCardDesc.get(), _nextCardDesc.get()}) {
        SetShown(templ, false);
    }
    _goCurDescContent = _curCardDesc ? _curCardDesc->GameObject().parent() : nullptr;
    _goNextDescContent = _nextCardDesc ? _nextCardDesc->GameObject().parent() : nullptr;
}

void UIHeroCardUpgrade::OnUIEnable() {
    // Dropping earlier handlers first keeps a second enable from subscribing twice, which would
    // redraw twice per event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquip>([this](const EventSender&, const CEvent::HeroEquip& e) {
        // Other HeroEquip types, such as wearing a card, do not change what is shown here and are
        // ignored.
        if (e.type == CEvent::HeroEquip::eType::Upgrade) {
            ShowContent();
        }
    });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* id = std::any_cast<int64_t>(&ctx->customContex)) {
            _cardID = *id;
            // Set only once a valid id has been read. Until then ShowContent returns early, so an
            // event arriving before that draws nothing.
            _heroMgr = HeroMgr::Instance();
            ShowContent();
        } else {
            DebugLogger::LogError("UIHeroCardUpgrade: the context holds no card id");
        }
    }
}

void UIHeroCardUpgrade::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Runs on opening and after each upgrade, so the card is fetched anew every time. Each path that
// calls Dispose returns right after it, since nothing may be drawn on a closed dialog.
void UIHeroCardUpgrade::ShowContent() {
    if (!_heroMgr) {
        return;
    }
    _upCard = _heroMgr->GetHeroCardData(_cardID);
    if (!_upCard) {
        // A stale context, or the card was consumed meanwhile: there is nothing left to raise.
        DebugLogger::LogError("UIHeroCardUpgrade: card " + std::to_string(_cardID) + " is no longer held");
        Dispose();
        return;
    }
    // Also reached after the upgrade that brings the card to its top level: the redraw then shows
    // the tip and closes the dialog.
    if (_upCard->IsMaxLevel()) {
        Tip("heroweapon_12");
        Dispose();
        return;
    }
    const std::shared_ptr<HeroCardData> target = _upCard->NextLevelData();
    SetText(_curCardLevel.get(), _upCard->NameLv());
    // Without next-level data the label still counts up by one: a card at level 3 shows "Lv.4",
    // with no description lines in the next column.
    SetText(_nextCardLevel.get(), text::Format("Lv.{0}", target ? target->Level() : _upCard->Level() + 1));
    ShowDescLines(_upCard->Desc(), target ? target->Desc() : std::vector<std::string>{});
    if (HeroCardItem* cell = _curCard.get()) {
        cell->Show(HeroItemLookups::CardModel(_upCard), false);
        cell->SetUpEnable(false);
    }
    _upNeedData = _heroMgr->CardUpgradeCost(_cardID);
    if (!_upNeedData) {
        DebugLogger::LogError("UIHeroCardUpgrade: card " + std::to_string(_cardID) + " has no upgrade cost");
        Dispose();
        return;
    }
    // Must come before ShowCostCells, because the cells read this flag while they are being
    // filled.
    UIHeroCardUpCostItem::IsEnough = _upNeedData->isEnough;
    std::vector<JCItemData>& res = _upNeedData->needRes;
    // The size is tested before each index, so a shorter resource list leaves the matching widget
    // untouched.
    if (ResItem* r = _resOil.get(); r && res.size() > 1) {
        r->SetData(res[1], true);
    }
    if (ResItem* r = _resU.get(); r && res.size() > 2) {
        r->SetData(res[2], true);
    }
    ShowCostCells();
}

// Both columns draw from the one list `_listDescItem`: the current lines take the first indices
// and the next level's lines follow. With 2 current and 3 next lines, the rows are 0 to 1 and 2 to
// 4. All rows are hidden first, so leftovers of a longer earlier draw do not stay visible.
void UIHeroCardUpgrade::ShowDescLines(const std::vector<std::string>& cur, const std::vector<std::string>& next) {
    for (const eng::Ref<eng::Text>& label : _listDescItem) {
        SetShown(label.get(), false);
    }
    const auto place = [this](size_t index, const std::string& line, eng::Text* templ, eng::SceneObject* column) {
        if (!templ || !column) {
            return;
        }
        eng::Text* label = widget_show::RowAt(_listDescItem, index, *templ, &column->transform());
        if (!label) {
            return;
        }
        // A reused row may sit in the other column. If the current level grows from 2 lines to 3,
        // row 2 has to move over from the next column.
        label->GameObject().SetParent(column);
        label->GameObject().transform().SetLocalPosition(eng::Vector3{});
        SetShown(label, true);
        label->SetText(line);
    };
    for (size_t i = 0; i < cur.size(); ++i) {
        place(i, cur[i], _curCardDesc.get(), _goCurDescContent.get());
    }
    for (size_t i = 0; i < next.size(); ++i) {
        // The offset by `cur.size()` keeps these rows from overwriting the current level's.
        place(cur.size() + i, next[i], _nextCardDesc.get(), _goNextDescContent.get());
    }
}

// Draws one cell per group in `needCard`, each group being the ids of the copies to consume.
// ShowContent calls this only after `_upNeedData` is known to be set, as it is read here without a
// check.
void UIHeroCardUpgrade::ShowCostCells() {
    for (const eng::Ref<UIHeroCardUpCostItem>& cell : _listItem) {
        SetShown(cell.get(), false);
    }
    if (auto* rect = widget_show::Rect(_itemContent.get())) {
        // A pivot of (0, 1) is the top left corner, so a change in the content's size extends it
        // to the right and downwards.
        rect->SetPivot(eng::Vector2{0, 1});
    }
    const std::vector<std::vector<int64_t>>& groups = _upNeedData->needCard;
    for (size_t i = 0; i < groups.size(); ++i) {
        UIHeroCardUpCostItem* cell = _itemTemplate && _itemContent
                                         ? widget_show::RowAt(_listItem, i, *_itemTemplate, &_itemContent->transform())
                                         : nullptr;
        if (!cell) {
            continue;
        }
        SetShown(cell, true);
        cell->SetFillParam(AnyRef(std::make_shared<std::vector<int64_t>>(groups[i])), static_cast<int32_t>(i));
    }
}

// The checks run in order: the manager's own upgrade check, the wearer's star, then the resources.
// The first one that fails decides what the player sees.
void UIHeroCardUpgrade::OnClickUpgrade() {
    if (!_heroMgr || !_upCard) {
        return;
    }
    if (!_heroMgr->CheckCardUpgrade(_cardID)) {
        Tip("not_enough_resource_tip");
        return;
    }
    const std::shared_ptr<HeroData> wearer = _heroMgr->GetHeroData(_upCard->WearHero());
    // The level must be below the star before the upgrade: with a 4-star wearer a level 3 card may
    // rise to 4, while a level 4 card gets the tip.
    if (wearer && _upCard->Level() < wearer->Star()) {
        // The shortage pop-up answers later, perhaps after this dialog is gone.
        const auto answer = [self = eng::Ref<UIHeroCardUpgrade>(this)](bool confirm) {
            if (self) {
                self->SendMsg(confirm);
            }
        };
        // A true result sends the request at once. Otherwise the request depends on `answer` being
        // called with a confirmation.
        if (_upNeedData && BagMgr::Instance()->CheckResEnough(&_upNeedData->needRes, answer)) {
            SendMsg(true);
        }
        return;
    }
    // A card may not rise above its wearer's star; a card nobody wears has no star to rise to.
    Tip("heroweapon_12");
}

// A declined pop-up arrives here as false and sends nothing.
void UIHeroCardUpgrade::SendMsg(bool isConfirm) {
    if (isConfirm) {
        HeroMgr::Instance()->ReqHeroCardUpgrade(_cardID);
    }
}

}  // namespace wendle
