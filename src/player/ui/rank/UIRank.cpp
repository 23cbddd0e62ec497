// The ranking dialog: its tabs and requests, its four lists, the row menus and the player card.
#include "player/ui/rank/UIRank.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "player/ui/rank/UIPlayerAchivementItem.h"
#include "player/ui/rank/UIPlayerInfoItem.h"
#include "player/ui/rank/UIRankBaseItem.h"
#include "player/ui/rank/UIRankHeroEquip.h"
#include "player/ui/rank/UIRankUnionItem.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the ranking dialog, which shows either one of four lists or the player card, as
// _bShowPlayerInfo decides. A tab click sets _curType, asks the rank manager for an update and
// draws what is already cached; the RankSuccess event draws the list again when new data is in. A
// row click comes in through a callback shared by the row class, remembers the player or alliance
// and opens the pop-up menu, whose choice starts a visit, loads the card or opens the alliance.
// Event handlers live from OnUIEnable to OnUIDisable, the row callbacks from Awake to the
// destructor.
constexpr const char* kTabBar = "goTabs";          ///< the tab bar
constexpr const char* kCard = "UIPlayerInfoItem";  ///< the player card
constexpr const char* kMenu = "UIPopMenu";         ///< the player pop-up menu
/// The four lists and their row templates.
constexpr const char* kLists[] = {"ScrollView", "ScrollView1", "ScrollView2", "ScrollView3"};
// Entry i is the template for list i. The names do not give the classes: "UIRankBaseItem1" is a
// UIRankUnionItem, while "UIRankBaseItem2" is a UIRankBaseItem again.
constexpr const char* kTemplates[] = {"UIRankBaseItem", "UIRankBaseItem1", "UIRankBaseItem2", "UIRankHeroEquip"};

using widget_show::SetShown;

/// The player id a context's payload carries; 0 without one.
int64_t PlayerIdOf(const std::shared_ptr<UIContex>& context) {
    if (!context) {
        return 0;
    }
    // any_cast matches the exact type only, so an id stored as a 32-bit integer needs the second
    // attempt below. The pointer form gives null on a mismatch where the value form would throw.
    if (const auto* id = std::any_cast<int64_t>(&context->customContex)) {
        return *id;
    }
    if (const auto* id = std::any_cast<int32_t>(&context->customContex)) {
        return *id;
    }
    return 0;
}

/// Binds the click of the root's own child `name` (the menu's panel below has the same name).
void BindBackground(UIRank& owner, const std::string& name) {
    eng::SceneObject& root = owner.GameObject();
    // Only direct children are tested; a search through the whole tree could end at the menu's
    // panel.
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        eng::SceneObject* c = root.GetChild(i);
        if (!c->IsAlive() || c->name() != name) {
            continue;
        }
        auto* button = c->GetComponent<eng::Button>();
        // The background is laid out as a plain image, so it gets its button here when the layout
        // has none.
        if (!button) {
            button = c->AddComponent<eng::Button>();
        }
        button->onClick.AddListener([&owner] { owner.OnClickBg(); });
        return;
    }
}

constexpr double kMadeUpRowPitch = 70;  ///< a made-up layout's grid line with its gap

// These two types share the fourth list and its row template.
bool IsHeroOrEquip(ERankType type) {
    return type == ERankType::RANK_TYPE_HERO_SCORE || type == ERankType::RANK_TYPE_HERO_EQUIP;
}

}  // namespace

// The dialog's widgets, each named once. The card and the menu bring their own widgets; the card's come before the
// lists and the menu's after everything, so the menu draws over the lists. The background is bound as the root's own
// child, as the menu's panel has the same name.
const BindTable<UIRank>& UIRank::Bindings() {
    static const BindTable<UIRank> table = [] {
        using K = eng::WidgetKind;
        using U = UIRank;
        const std::string bg = "imgBg";
        // The name is captured by value because the table is static and outlives the local string.
        BindTable<UIRank> rows = {
            BoundWidget<UIRank>(eng::WidgetRow{bg, K::Img, {}},
                                [bg](UIRank& owner, UILink&) { BindBackground(owner, bg); }),
            Bind::Button("btnClose", &U::_btnClose, &U::OnClickClose),
            Bind::Button("btnReturn", &U::_btnReturn, &U::OnClickReturn),
            Bind::Part(kTabBar, &U::_tabBtns),
        };
        Append(rows, {
                         Bind::Part(kCard, &U::playerInfoItem_),
                         Bind::Part(kLists[0], &U::_svf),
                         Bind::Part(kLists[1], &U::_svf2),
                         Bind::Part(kLists[2], &U::_svf3),
                         Bind::Part(kLists[3], &U::_svf4),
                         Bind::Part(kTemplates[0], &U::_baseItem),
                         Bind::Widget(eng::WidgetRow{kTemplates[1], K::Registered, "UIRankUnionItem"}, &U::_baseItem1),
                         Bind::Widget(eng::WidgetRow{kTemplates[2], K::Registered, "UIRankBaseItem"}, &U::_baseItem2),
                         Bind::Part(kTemplates[3], &U::_baseHeroEquip),
                     });
        rows.push_back(Bind::Widget(eng::WidgetRow{kMenu, K::Img, {}}, &U::_popMenu));
        return rows;
    }();
    return table;
}

// How the widgets are laid out: the tab bar's tabs; the card's and the menu's own widgets; each list a filler over a
// scroll view of its own (a made-up layout's rows take a line each, so its lists show a few at once); the four row
// templates saved hidden.
const LayoutHintTable& UIRank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The tab bar's hint carries the tabs themselves; their order fixes the indices that
        // OnButtons and TabIdx2RankType receive.
        eng::WidgetRow tabs = HintFor(kTabBar);
        tabs.tabs = kTabs;
        tabs.tabType = "TabButton";
        LayoutHintTable out{std::move(tabs)};
        Append(out, UIPlayerInfoItem::Widgets(kCard));
        const std::string view = "goView";
        for (const char* name : kLists) {
            eng::WidgetRow filler = HintFor(name);
            // The view's path is relative to the dialog: "ScrollView1" gets "ScrollView1/goView",
            // and the row added next must use the same path for the filler to find it.
            filler.values = {{"ScrollView", V::String(std::string(name) + "/" + view)},
                             {"CellSize", V::Number(kMadeUpRowPitch)}};
            out.push_back(std::move(filler));
            out.push_back(eng::WidgetRow{std::string(name) + "/" + view, K::Registered, "ScrollRect"});
        }
        for (const char* name : kTemplates) {
            eng::WidgetRow row = HiddenHint(name);
            out.push_back(std::move(row));
        }
        Append(out, UIPopMenu::Widgets(kMenu));
        return out;
    }();
    return hints;
}

void UIRank::RegisterClass() { RegisterBoundWithHints<UIRank, CGameUI>(kResKey, true, Bindings(), LayoutHints()); }

// The callbacks are static members of the row classes and hold this dialog's pointer. Left in
// place, a row clicked later would call into a destroyed dialog.
UIRank::~UIRank() {
    UIRankBaseItem::ClickCallback() = nullptr;
    UIRankUnionItem::ClickCallback() = nullptr;
    UIRankHeroEquip::ClickCallback() = nullptr;
}

// Gives null when no port is set or when the port is not a RankMgr, so callers test the result
// before use.
RankMgr* UIRank::Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

// Tabs 4 and 5 are mapped by name, the others by number: tab 0 gives the type with value 1, tab 3
// the one with value 4. Renumbering ERankType therefore changes what these tabs show.
ERankType UIRank::TabIdx2RankType(int32_t idx) {
    if (idx == 4) {
        return ERankType::RANK_TYPE_HERO_EQUIP;
    }
    if (idx == 5) {
        return ERankType::RANK_TYPE_HERO_SCORE;
    }
    return static_cast<ERankType>(idx + 1);
}

ScrollViewFiller* UIRank::List(size_t i) const {
    const eng::Ref<ScrollViewFiller>* lists[] = {&_svf, &_svf2, &_svf3, &_svf4};
    // An index past the fourth list gives null.
    return i < 4 ? lists[i]->get() : nullptr;
}

void UIRank::Awake() {
    CGameUI::Awake();
    if (TabButtonGroup* tabs = _tabBtns.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>([this](int32_t i) { OnButtons(i); }));
    }
    HidePopMenu();
    // One callback serves all rows of the class, so the rows of both the first and the third list
    // arrive here. Without a row the menu position is a default vector.
    UIRankBaseItem::ClickCallback() = [this](const std::shared_ptr<CJsonPlayerBase>& p, UIRankBaseItem* row) {
        OnClickPlayerItem(p, row ? row->GetPopMenuPosition() : eng::Vector3{});
    };
    UIRankHeroEquip::ClickCallback() = [this](const std::shared_ptr<CJsonPlayerBase>& p, UIRankHeroEquip* row) {
        OnClickPlayerItem(p, row ? row->GetPopMenuPosition() : eng::Vector3{});
    };
    UIRankUnionItem::ClickCallback() = [this](const std::shared_ptr<CJsonUnionBase>& u, UIRankUnionItem* row) {
        OnClickUnionItem(u, row ? row->GetPopMenuPosition() : eng::Vector3{});
    };
}

void UIRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    // A context without a positive id leaves _openParam as it is, so opening the dialog plainly
    // leads to the lists.
    if (const int64_t id = PlayerIdOf(uicontext); id > 0) {
        _openParam = id;
    }
    // Starting a visit from the card or from the menu fires this event, and the dialog gives way
    // to it.
    RegEventHandler<CEvent::VisitPlayerEvent>([this](const EventSender&, const CEvent::VisitPlayerEvent&) { Close(); });
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess& e) {
        // A reply for another tab's type is ignored, as is one that arrives while the card is up.
        // Neither is lost: the lists are drawn from the manager's cache when the tab is chosen or
        // the card is left.
        if (!_bShowPlayerInfo && e.rankType == static_cast<int32_t>(_curType)) {
            RefreshItemList();
        }
    });
    // Comes after the handlers are registered, so that a RankSuccess fired straight away is still
    // caught.
    if (RankMgr* ranks = Ranks()) {
        ranks->CheckUpdate(_curType);
    }
    if (_openParam > 0) {
        // The reply may come after the dialog is gone; the reference is tested in the callback,
        // where a bare pointer could dangle.
        eng::Ref<UIRank> self(this);
        PlayerManager::Instance()->ReqPlayerData(
            EPlayerDataType::PLAYER_DATA_MORE, _openParam,
            [self](const std::shared_ptr<CJsonPlayer>& player) {
                if (UIRank* dialog = self.get()) {
                    dialog->ShowPlayerInfo(player);
                }
            },
            true);
        // Used up by this opening; otherwise the next one would bring up the same player's card
        // again.
        _openParam = 0;
    }
    // Draws what is cached now, without waiting for either request.
    RefrehsContent();
}

void UIRank::OnUIDisable() {
    CGameUI::OnUIDisable();
    // The next opening starts with the lists, whatever was shown at closing.
    _bShowPlayerInfo = false;
    CEventManager::UnregEventHandler(this);
}

void UIRank::RefrehsContent() {
    RefreshPlayerInfo();
    RefreshItemList();
}

void UIRank::RefreshPlayerInfo() {
    // The card and the return button appear together, as the button leads from the card back to
    // the list.
    SetShown(playerInfoItem_, _bShowPlayerInfo);
    SetShown(_btnReturn, _bShowPlayerInfo);
    if (_bShowPlayerInfo) {
        if (UIPlayerInfoItem* card = playerInfoItem_.get()) {
            card->SetShow(_showPlayerInfo);
        }
    }
}

void UIRank::RefreshItemList() {
    const ERankType type = _curType;
    const bool list = !_bShowPlayerInfo;
    const bool players = type == ERankType::RANK_TYPE_ZONE || type == ERankType::RANK_TYPE_ZONE_WEEK;
    const bool unions = type == ERankType::RANK_TYPE_UNION;
    const bool heroPoints = type == ERankType::RANK_TYPE_HERO_INERGRAL;
    const bool heroes = IsHeroOrEquip(type);
    // At most one of the four lists is visible, and none while the card is up. This is settled
    // before the manager is looked up, so the right list is shown even without one.
    SetShown(_svf, list && players);
    SetShown(_svf2, list && unions);
    SetShown(_svf3, list && heroPoints);
    SetShown(_svf4, list && heroes);
    RankMgr* ranks = Ranks();
    if (!ranks) {
        return;
    }
    ScrollViewFiller* svf = nullptr;
    eng::SceneObject* rowTemplate = nullptr;
    ScrollItemList items;
    size_t count = 0;
    if (unions) {
        // Alliances have their own record type and cache, which is why they do not go through
        // GetRankDatas like the player types.
        svf = _svf2.get();
        rowTemplate = _baseItem1 ? &_baseItem1->GameObject() : nullptr;
        count = ranks->RankUnionData().size();
        items = ScrollItemList(ranks->RankUnionData());
    } else if (players || heroPoints || heroes) {
        svf = players ? _svf.get() : heroPoints ? _svf3.get() : _svf4.get();
        // The choice works through a common base: UIRankHeroEquip has to convert to UIRankBaseItem
        // for its template to be picked here.
        UIRankBaseItem* row = players ? _baseItem.get() : heroPoints ? _baseItem2.get() : _baseHeroEquip.get();
        rowTemplate = row ? &row->GameObject() : nullptr;
        // May be null for a type without a cache; that counts as zero rows.
        RankMgr::PlayerList* cached = ranks->GetRankDatas(type);
        count = cached ? cached->size() : 0;
        if (cached) {
            items = ScrollItemList(*cached);
        }
    }
    if (!svf || count == 0) {
        return;  // nothing received for the type: the list keeps its rows
    }
    // The template and the items go in first, since RefreshItems builds the rows from both.
    svf->SetTemplate(rowTemplate);
    svf->SetItemsParams(std::move(items));
    svf->RefreshItems(false);
}

void UIRank::OnButtons(int32_t idx) {
    // The menu belongs to a row of the list that is about to change, so it goes first, even when
    // the same tab is clicked again.
    HidePopMenu();
    if (_bShowPlayerInfo) {
        _bShowPlayerInfo = false;
        _curType = TabIdx2RankType(idx);
        RefrehsContent();
        return;
    }
    TabButtonGroup* tabs = _tabBtns.get();
    // A click on the tab already open sends no request and draws nothing.
    if (tabs && tabs->CurIndex() == idx) {
        return;
    }
    if (tabs) {
        tabs->SetCurIndex(idx);
    }
    _curType = TabIdx2RankType(idx);
    if (RankMgr* ranks = Ranks()) {
        // The cached list is drawn right after this; fresh data arrives later through the
        // RankSuccess handler.
        ranks->CheckUpdate(_curType);
    }
    RefreshItemList();
}

void UIRank::OnClickReturn() {
    // _curType is untouched, so the list of the current tab comes back, drawn from the cache
    // without a request.
    _bShowPlayerInfo = false;
    RefrehsContent();
}

void UIRank::OnClickBg() { HidePopMenu(); }

void UIRank::HidePopMenu() {
    if (UIPopMenu* menu = _popMenu.get()) {
        menu->Hide();
    }
}

void UIRank::RefreshPopMenu(eng::Vector3 position, int32_t buttons) {
    UIPopMenu* menu = _popMenu.get();
    if (!menu) {
        return;
    }
    // With no button to offer, the menu is hidden instead of being shown empty.
    if (buttons == 0) {
        menu->Hide();
        return;
    }
    menu->SetShow(position, buttons, [this](EPopMenuShowType t) { OnPopMenuCallback(t); });
}

void UIRank::OnClickPlayerItem(const std::shared_ptr<CJsonPlayerBase>& player, eng::Vector3 position) {
    // Just one of the two targets may be set. OnPopMenuCallback looks at the alliance first, so
    // one left over from an earlier click would be opened in place of this player's.
    _clickPlayer = player;
    _clickUnion = nullptr;
    if (!player) {
        return;
    }
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    // The player's own row offers no menu and closes one left open by another row.
    if (self.IsSelfWithPlayerID(player->playerId)) {
        HidePopMenu();
        return;
    }
    int32_t buttons = 0;
    if (!self.IsSelfWithUserID(player->playerId)) {
        buttons |= static_cast<int32_t>(EPopMenuShowType::Visit) | static_cast<int32_t>(EPopMenuShowType::More);
    }
    // The flags add up in one value: a player in an alliance gets the Union button on top of those
    // chosen above.
    if (player->unionId > 0) {
        buttons |= static_cast<int32_t>(EPopMenuShowType::Union);
    }
    RefreshPopMenu(position, buttons);
}

void UIRank::OnClickUnionItem(const std::shared_ptr<CJsonUnionBase>& alliance, eng::Vector3 position) {
    // Clears the player for the same reason as above, leaving Union as the only choice for an
    // alliance row.
    _clickUnion = alliance;
    _clickPlayer = nullptr;
    RefreshPopMenu(position, static_cast<int32_t>(EPopMenuShowType::Union));
}

void UIRank::OnPopMenuCallback(EPopMenuShowType button) {
    switch (button) {
        case EPopMenuShowType::Visit:
            if (_clickPlayer) {
                PlayerManager::Instance()->ReqPlayerData(
                    EPlayerDataType::PLAYER_DATA_VISIT, _clickPlayer->playerId,
                    [](const std::shared_ptr<CJsonPlayer>& player) {
                        // Needs nothing from the dialog, so no reference to it is held; a null
                        // reply starts no visit.
                        if (player) {
                            CEventManager::FireEvent(EventSender(),
                                                     CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
                        }
                    },
                    true);
            }
            break;
        case EPopMenuShowType::More:
            if (_clickPlayer) {
                eng::Ref<UIRank> self(this);
                PlayerManager::Instance()->ReqPlayerData(
                    EPlayerDataType::PLAYER_DATA_MORE, _clickPlayer->playerId,
                    [self](const std::shared_ptr<CJsonPlayer>& player) {
                        // A reply that comes after the dialog is gone is dropped here.
                        if (UIRank* dialog = self.get()) {
                            dialog->ShowPlayerInfo(player);
                        }
                    },
                    true);
            }
            break;
        case EPopMenuShowType::Union:
            // The menu offers the same button for both kinds of row: an alliance row uses its own
            // id and name, a player row those of the player's alliance.
            if (_clickUnion) {
                AllianceMgr::Instance()->OpenAllianceInfo(_clickUnion->id, _clickUnion->name, {});
            } else if (_clickPlayer) {
                AllianceMgr::Instance()->OpenAllianceInfo(_clickPlayer->unionId, _clickPlayer->unionName, {});
            }
            break;
        default:
            break;
    }
}

void UIRank::ShowPlayerInfo(const std::shared_ptr<CJsonPlayer>& player) {
    // A failed request leaves the list in view.
    if (!player) {
        return;
    }
    // Both fields are set before the redraw, which reads the flag to hide the lists and the record
    // to fill the card.
    _bShowPlayerInfo = true;
    _showPlayerInfo = player;
    RefrehsContent();
}

}  // namespace wendle
