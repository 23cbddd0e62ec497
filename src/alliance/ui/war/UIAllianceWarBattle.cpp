// The alliance war's battle map: its rows, banners and fighters, its buttons and its chat strip.
#include "alliance/ui/war/UIAllianceWarBattle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ChatMgr.h"
#include "alliance/ui/war/UIAllianceLayouItem.h"
#include "alliance/ui/war/UIAllianceWarUnionInfo.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/dialogs/chat/UIHallMainLastChat.h"
#include "battle/session/BattleMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Draws the battle map as a scrolled list of rows, each seating up to four fighters of either
// side. On enabling, the screen registers for map and stage events, asks the server for the
// current map and at once shows what the manager already holds; each event then runs ShowContent
// again. That rebuild goes in a fixed order: rows are made or reused, both maps are fetched, and
// each side's sorted fighters are dealt out to the rows. Rows are kept between rebuilds, and the
// number of own enlisted members decides how many there are.
constexpr int32_t kUnionChatTab = 1;

constexpr const char* kTarget = "goTarget";                   ///< the rival's banner
constexpr const char* kView = "svLayout";                     ///< the layout rows' scroll view
constexpr const char* kContent = "svLayout/goLayoutContent";  ///< where the layout rows go
constexpr const char* kChat = "goChat";                       ///< the chat strip
constexpr const char* kLayout = "goLayoutTemp";               ///< the hidden layout row template
constexpr const char* kHome = "btnHome";                      ///< back to the war hub, closing a shown chat first

// Does nothing while there is no UI manager; dialogs that need no arguments are opened with a null
// context.
void OpenWaiting(const char* name, std::shared_ptr<UIContex> context = nullptr) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, std::move(context), true);
    }
}

}  // namespace

// The screen's widgets, each named once: its buttons, the countdown, both alliances' panels, the layout list with its
// row templates and the chat strip with its three message slots.
const BindTable<UIAllianceWarBattle>& UIAllianceWarBattle::Bindings() {
    static const BindTable<UIAllianceWarBattle> table = [] {
        using K = eng::WidgetKind;
        using D = UIAllianceWarBattle;
        return BindTable<D>{
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::OnClick("btnDetail", &D::OnClickDetail),
            Bind::OnClick("btnDeploy", &D::OnClickDeploy),
            Bind::OnClick(kHome, &D::OnClickHome),
            Bind::OnClick("btnShop", &D::OnClickShop),
            Bind::OnClick("btnLog", &D::OnClickLog),
            Bind::Text("txtTime", &D::_txtTime),
            Bind::Part("goSelf", &D::_selfUnion),
            Bind::Part(kTarget, &D::_targetUnion),
            Bind::Widget(eng::WidgetRow{kContent, K::Go, {}}, &D::_rectContent),
            Bind::Object(std::string(kContent) + "/goLayoutMax", &D::_layMaxTemp),
            Bind::Part(kChat, &D::_chatCom),
            Bind::Widget(eng::WidgetRow{kLayout, K::Registered, "UILink"}, &D::_layTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the layout rows stand one below the other in a scroll view, the screen's main part;
// the chat strip's three message lines, and the hidden layout row template with its sides' positions.
const LayoutHintTable& UIAllianceWarBattle::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow view{kView, K::Registered, "ScrollRect"};
        view.lines = 8;
        const std::string chat = kChat;
        const std::vector<std::string> slots = {chat + "/txtMsg0", chat + "/txtMsg1", chat + "/txtMsg2"};
        eng::WidgetRow chatRow = HintFor(chat);
        // The strip finds its message lines through this ordered list of paths, so the same three
        // paths are also added below as text rows; without them the list would point at nothing.
        chatRow.refLists = {{"_txtMsgs", slots}};
        // Home stands in the bottom-right corner, clear of the war chat that opens over the screen: a press on it
        // closes the chat first, so it must be reachable while the chat shows.
        eng::WidgetRow home = HintFor(kHome);
        home.place = eng::GridPlace{-1, -1};
        LayoutHintTable out{std::move(home), HintFor(kTarget), std::move(view),
                            HintWithParts(kContent, {"VerticalLayoutGroup"}), std::move(chatRow)};
        for (const std::string& slot : slots) {
            out.push_back(eng::WidgetRow{slot, K::Txt, {}});
        }
        // The template is laid out inactive, so it never appears as a row itself; InitBasePlayer
        // activates the copies.
        Append(out, UIAllianceLayouItem::LayoutRows(kLayout, true));
        return out;
    }();
    return hints;
}

void UIAllianceWarBattle::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarBattle, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarBattle::Awake() {
    CGameUI::Awake();
    // The enabling and rebuilding methods use this pointer directly, so it has to be set before
    // the screen is first enabled.
    _allianceWarMgr = AllianceWarMgr::Instance();
    if (_selfUnion) {
        _selfUnion->SetSelf(true);
    }
    if (_targetUnion) {
        _targetUnion->SetSelf(false);
    }
}

void UIAllianceWarBattle::OnClickDetail() { OpenWaiting("UIAllianceWarDesc"); }

void UIAllianceWarBattle::OnClickDeploy() {
    // Set before the event is fired, so that whatever reacts to it by opening the editor already
    // finds the alliance war's troops selected.
    BattleMgr::Instance()->SetCurPlayerDataType(static_cast<int32_t>(EPlayerDataType::PLAYER_DATA_GVG));
    CEventManager::FireEvent(EventSender(), CEvent::GoBattleEditorMap());
}

void UIAllianceWarBattle::OnClickHome() {
    CUIManager* mgr = CUIManager::Current();
    // The chat is a dialog of its own, looked up by name. No manager, no chat or a hidden chat all
    // skip the close, and this screen closes either way.
    if (CGameUI* chat = mgr ? mgr->Get("UIChatGVG") : nullptr; chat && chat->IsShow()) {
        chat->Close();
    }
    CloseAbsolute();
}

void UIAllianceWarBattle::OnClickShop() {
    // Without a port the press has no effect.
    if (const auto port = FunctionMgrPort::Current()) {
        port->JumpFunc(kStoreFunc, {});
    }
}

void UIAllianceWarBattle::OnClickLog() { OpenWaiting("UIAllianceWarLog"); }

void UIAllianceWarBattle::OnUIEnable() {
    // Both handlers are in place before the map is requested, so the answer cannot arrive
    // unnoticed.
    RegEventHandler<CEvent::AllianceWarMap>(
        [this](const EventSender&, const CEvent::AllianceWarMap&) { ShowContent(); });
    RegEventHandler<CEvent::AllianceWarStateChange>(
        [this](const EventSender&, const CEvent::AllianceWarStateChange&) { ShowContent(); });
    _allianceWarMgr->ReqUnionMap(_allianceWarMgr->Cycle());
    if (_chatCom) {
        _chatCom->SetShowGroup(EChatGroupType::Union);
        _chatCom->SetClickCallback([this] { ShowChat(); });
    }
    // Shows the data at hand without waiting for the answer. It comes last because it may dispose
    // the screen when the stage is no longer Battle.
    ShowContent();
}

void UIAllianceWarBattle::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarBattle::ShowChat() {
    OpenWaiting("UIChatGVG", std::make_shared<UIContex>(kUnionChatTab, std::any()));
}

void UIAllianceWarBattle::ShowContent() {
    if (_allianceWarMgr->AllianceWarState() != EAllianceWarState::Battle) {
        Dispose();
        return;
    }
    // The order matters: UpdatePlayerList writes into the rows made here and reads the maps that
    // InitUnionData fetches.
    InitBasePlayer();
    InitUnionData();
    UpdatePlayerList(_selfUnionData.get(), true);
    UpdatePlayerList(_targetUnionData.get(), false);
}

void UIAllianceWarBattle::InitBasePlayer() {
    // Four fighters share a row and a started row counts in full: 8 members give 2 rows, 9 give
    // 2.25 and so 3, and none give 0. The count then passes through fighterRows_, and its answer,
    // not the raw number, is used from here on.
    const auto fighters = static_cast<float>(_allianceWarMgr->GetStateMember(EAllianceWarMemberState::Join).size());
    const size_t rows = fighterRows_.Take(static_cast<size_t>(std::ceil(fighters * 0.25F)));
    if (_layMaxTemp) {
        _layMaxTemp->SetActive(false);
        // The closing element is taken out of the list while the rows change and is put back
        // behind them at the end.
        _layMaxTemp->transform().SetParent(&GameObject().transform(), false);
    }
    // Every row is hidden before the list is cut, because the ones cut off can no longer be
    // reached through it; the rows still needed are switched on again below.
    for (const auto& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    if (_listItem.size() > rows) {
        _listItem.resize(rows);
    }
    for (size_t i = 0; i < rows; ++i) {
        // An existing row is reused. An empty reference within the list counts as missing too, and
        // its replacement goes into the same slot, so slot and place in the grid stay equal.
        UIAllianceLayouItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row) {
            if (!_layTemp || !_rectContent) {
                // Stopping early leaves fewer rows than planned, which UpdatePlayerList copes with
                // by checking the real length of the list.
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(*_layTemp, _rectContent.get());
            row = copy ? copy->GetComponent<UIAllianceLayouItem>() : nullptr;
            if (!row) {
                break;
            }
            // Only fresh copies need this, and before SetIndex, which turns the arrow that
            // InitBase binds.
            row->InitBase();
            if (i < _listItem.size()) {
                _listItem[i] = eng::Ref<UIAllianceLayouItem>(row);
            } else {
                _listItem.emplace_back(row);
            }
        }
        row->GameObject().SetActive(true);
        // The place decides the arrow's direction and the numbers shown: the row at place 2
        // numbers its positions from 1 + 4 × 2 = 9 up to 12.
        row->SetIndex(static_cast<int32_t>(i));
    }
    if (_layMaxTemp && _rectContent) {
        _layMaxTemp->transform().SetParent(_rectContent.get(), false);
        // New rows were appended to the same parent, so the element is moved to the end explicitly
        // to stay below the last of them.
        _layMaxTemp->transform().SetAsLastSibling();
        _layMaxTemp->SetActive(true);
    }
}

void UIAllianceWarBattle::InitUnionData() {
    // The members share ownership of both maps, so the raw pointers ShowContent passes on stay
    // valid even if the manager takes in a newer map meanwhile.
    _selfUnionData = _allianceWarMgr->GetMapData(true);
    _targetUnionData = _allianceWarMgr->GetMapData(false);
    if (_selfUnion) {
        _selfUnion->Show(_selfUnionData);
    }
    if (_targetUnion) {
        _targetUnion->Show(_targetUnionData);
    }
}

std::vector<std::shared_ptr<CJsonAllianceBattleState>> UIAllianceWarBattle::SortedSide(
    const CJsonAllianceWarMap* side) {
    std::vector<std::shared_ptr<CJsonAllianceBattleState>> out;
    // A side without a map gives an empty result, and empty records are dropped here because the
    // comparison below reads through each pointer.
    if (side) {
        for (const auto& [id, state] : side->memberBattleState) {
            if (state) {
                out.push_back(state);
            }
        }
    }
    // Equal points fall back to the player id, so the order does not depend on how the map is
    // stored: id 7 with 300, id 3 with 300 and id 5 with 450 come out as 5, 3, 7.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->heroPoints != b->heroPoints) {
            return a->heroPoints > b->heroPoints;
        }
        return a->player_id < b->player_id;
    });
    return out;
}

void UIAllianceWarBattle::UpdatePlayerList(const CJsonAllianceWarMap* side, bool isSelf) {
    const auto sorted = SortedSide(side);
    std::vector<std::vector<std::shared_ptr<CJsonAllianceBattleState>>> groups;
    for (size_t k = 0; k < sorted.size(); ++k) {
        // Fighters 0 to 3 go to group 0 and 4 to 7 to group 1; fighter 7, for example, gives 1.75,
        // rounded down to 1. A quarter is exact in binary, so no rounding error can push a fighter
        // into the wrong row.
        const auto g = static_cast<size_t>(std::floor(static_cast<float>(k) * 0.25F));
        if (groups.size() <= g) {
            groups.resize(g + 1);
        }
        groups[g].push_back(sorted[k]);
    }
    // The rows count the own enlisted members; a map holding more fighters than they seat has no row for the rest.
    if (groups.size() > _listItem.size()) {
        // The message gives the side's full number of fighters, not the surplus: with 10 fighters
        // and 2 rows it reports 10 for 2, and the last two fighters are left out.
        eng::Logger::Write(eng::LogType::Warning, "UIAllianceWarBattle: " + std::to_string(sorted.size()) +
                                                      " fighters on the " + (isSelf ? "own" : "rival") + " side for " +
                                                      std::to_string(_listItem.size()) +
                                                      " rows; the surplus is not shown");
    }
    // The second bound drops the groups that have no row. Since the list is sorted, those are the
    // fighters with the fewest hero points.
    for (size_t g = 0; g < groups.size() && g < _listItem.size(); ++g) {
        if (_listItem[g]) {
            _listItem[g]->Show(groups[g], isSelf);
        }
    }
}

}  // namespace wendle
