// The chat window.
#include "base/dialogs/chat/UIChat.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ChatMgr.h"
#include "app/platform/PlatformBridge.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/chat/UIChatMessageItem.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/text/UtilityText.h"
#include "util/time/OperateCD.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

constexpr const char* kTabs = "goTabs";             ///< the tab bar
constexpr const char* kList = "ScrollView";         ///< the message list
constexpr const char* kItem = "UIChatMessageItem";  ///< the message row template
constexpr const char* kMenu = "UIPopMenu";          ///< the sender's menu

[[maybe_unused]] const bool kRegistered = [] {
    UIChat::RegisterClass();
    return true;
}();

using widget_show::SetShown;

eng::RectTransform* RectOf(eng::SceneObject* o) { return o ? o->GetComponent<eng::RectTransform>() : nullptr; }

/// `text` without the characters `drop` refuses, one UTF-8 character at a time.
template <class Drop>
std::string Without(const std::string& text, Drop drop) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, text.size() - i);
        const std::string one = text.substr(i, n);
        if (!drop(one)) {
            out += one;
        }
        i += n;
    }
    return out;
}

}  // namespace

// The dialog's widgets, each named once: the sliding background and its two end marks, the tabs, the world-map
// channel's tab, the message list with its row template, the input, the no-alliance note, the send, close
// and join buttons, the three tabs' red dots and the sender's menu.
const BindTable<UIChat>& UIChat::Bindings() {
    static const BindTable<UIChat> table = [] {
        using U = UIChat;
        using K = eng::WidgetKind;
        // The background and its end marks move as rectangles: taken only where the layout made them ones.
        const auto rect = [](std::string name, K kind, eng::RectTransform* U::*member) {
            return BoundWidget<U>(eng::WidgetRow{name, kind, {}},
                                  [name, member](U& u, UILink& link) { u.*member = RectOf(link.Get(name)); });
        };
        return BindTable<U>{
            rect("imgBg", K::Img, &U::imgBg),
            rect("rectOpenPos", K::Go, &U::rectOpenPos),
            rect("rectClosePos", K::Go, &U::rectClosePos),
            Bind::Part(kTabs, &U::goTabs),
            Bind::Object("btnSlg", &U::btnSlg),
            Bind::Part(kList, &U::ScrollView),
            Bind::Part(kItem, &U::itemTemplate),
            Bind::Object("inputField", &U::inputField),
            Bind::Object("goNotInUnion/txtNotInUnion", &U::txtNotInUnion),
            Bind::Button("btnSend", &U::btnSend, &U::OnClickSend),
            Bind::OnClick("btnClose", &U::CloseWithSlide),
            Bind::OnClick("btnJoin", &U::OnClickJoin),
            Bind::Object("imgRedW", &U::imgRedW),
            Bind::Object("imgRedU", &U::imgRedU),
            Bind::Object("imgRedS", &U::imgRedS),
            // Last, so that while it is shown its full-screen mask lies over everything else.
            Bind::Widget(eng::WidgetRow{kMenu, K::Img, {}}, &U::popMenu),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's tabs; the messages a list of whole rows: the filler fills a scroll view
// with a list's room, one row (six lines of the made-up grid) after another, from a hidden row; the sender's menu
// brings its own widgets.
const LayoutHintTable& UIChat::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string view = std::string(kList) + "/svView";
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = kTabCount;
        tabs.tabType = "TabButton";
        eng::WidgetRow list = HintFor(kList);
        list.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(410)}, {"CellSpace", V::Number(10)}};
        // Room for more than one message: a scroll view of the default three lines is lower than a message, so the
        // newest message, where the list opens, could not show.
        eng::WidgetRow scroll{view, K::Svf, {}};
        scroll.lines = 10;
        LayoutHintTable t{std::move(tabs), std::move(list), std::move(scroll), HiddenHint(kItem)};
        Append(t, PartHints(UIPopMenu::Widgets(kMenu), kMenu));
        return t;
    }();
    return hints;
}

void UIChat::RegisterClass() { RegisterBoundWithHints<UIChat, CGameUI>(kResKey, true, Bindings(), LayoutHints()); }

UIChat::UIChat() { _aniDur = 0.25f; }

std::string UIChat::ChannelOf(int32_t tab) {
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    switch (tab) {
        case 0:
            return p.WorldChatChannel();
        case 1:
            return p.UnionChatChannel();
        case 2:
            return p.SlgChatChannel();
        default:
            return {};
    }
}

void UIChat::Awake() {
    CGameUI::Awake();
    if (goTabs) {
        goTabs->TabClickEvent.AddListener([this](int32_t index) { OnTabChange(index); });
    }
    if (inputField) {
        // The line feeds typed are kept until the send removes them.
        inputField->lineType = eng::InputField::LineType::MultiLineNewline;
        inputField->onValueChanged.AddListener([this](const std::string& text) { OnInputChanged(text); });
    }
    if (popMenu) {
        popMenu->Hide();
    }
    // The template is a pattern for the list's cells, never a cell itself.
    if (itemTemplate) {
        itemTemplate->GameObject().SetActive(false);
    }
    UIChatMessageItem::SetClickCallback([this](const std::shared_ptr<CJsonChatMessage>& message,
                                               UIChatMessageItem* cell) { OnClickMessageItem(message, cell); },
                                        this);
}

void UIChat::OnClickJoin() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAlliance", nullptr, false);
    }
}

void UIChat::OnDestroy() {
    // The cell hook outlives no dialog: a press after this one is gone finds no callback.
    UIChatMessageItem::ClearClickCallback(this);
    CGameUI::OnDestroy();
}

void UIChat::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::ChatMsgChange>(this,
                                                          [this](const EventSender&, const CEvent::ChatMsgChange& e) {
                                                              if (e.msgChange) {
                                                                  RefreshContent(true);
                                                              }
                                                          });
    CEventManager::RegEventHandler<CEvent::ChangeHallState>(this,
                                                            [this](const EventSender&, const CEvent::ChangeHallState&) {
                                                                if (IsShow()) {
                                                                    CloseWithSlide();
                                                                }
                                                            });
    if (imgBg && rectClosePos && rectOpenPos) {
        imgBg->SetPosition(rectClosePos->position());
        eng::DOKill(imgBg);
        eng::DOLocalMoveX(*imgBg, rectOpenPos->LocalPosition().x, _aniDur).SetEase(eng::Ease::Linear);
    }
    if (uicontext) {
        OnTabChange(uicontext->tabIndex);
    }
    RefreshContent(true);
}

void UIChat::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIChat::OnTabChange(int32_t index) {
    if (index == _tabIdx) {
        return;
    }
    _tabIdx = index;
    if (goTabs) {
        goTabs->SetCurIndex(index);
    }
    RefreshContent(true);
}

void UIChat::RefreshContent(bool toEnd) {
    if (btnSlg) {
        SetShown(btnSlg, SLGHelpMgr::Instance()->IsSLGOpen());
    }
    if (ScrollView && itemTemplate) {
        ScrollView->SetTemplate(&itemTemplate->GameObject());
    }
    SetShown(imgRedW, false);
    SetShown(imgRedU, false);
    SetShown(imgRedS, false);
    const std::string channel = ChannelOf(_tabIdx);
    const bool blocked = _tabIdx == 1 && !SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
    SetShown(txtNotInUnion ? txtNotInUnion->parent() : nullptr, blocked);
    sendGrey_ = blocked;
    if (btnSend) {
        UIUtils::SetUIGray(&btnSend->GameObject(), blocked);
    }
    if (inputField) {
        inputField->SetInteractable(!blocked);
    }
    std::shared_ptr<ChatMgr::MsgList> messages = ChatMgr::Instance()->GetChatMessages(channel, true);
    if (ScrollView) {
        ScrollView->SetItemsParams(messages ? ScrollItemList(messages) : ScrollItemList());
        ScrollView->RefreshItems(false);
        if (toEnd && messages && !messages->empty()) {
            ScrollView->SkipToIndex(static_cast<int32_t>(messages->size()) - 1);
        }
    }
    UpdateRed(_tabIdx);
}

void UIChat::UpdateRed(int32_t tab) {
    eng::SceneObject* dots[kTabCount] = {imgRedW, imgRedU, imgRedS};
    for (int32_t t = 0; t < kTabCount; ++t) {
        if (t != tab && dots[t]) {
            SetShown(dots[t], ChatMgr::Instance()->GetNewMessageCnt(ChannelOf(t)) > 0);
        }
    }
}

void UIChat::OnInputChanged(const std::string& text) {
    // Each character is tested on its own; an emoji is refused and the rest kept.
    const std::string kept = Without(text, [](const std::string& one) { return Utility::IsContainEmoji(one); });
    if (kept != text && inputField) {
        inputField->SetTextWithoutNotify(kept);
    }
}

void UIChat::OnClickSend() {
    const std::string input = inputField ? inputField->text() : std::string();
    std::string noSpaces = input;
    std::erase(noSpaces, ' ');
    if (noSpaces.empty()) {
        UIPopupTips::ShowLocalized("chat_null");
        return;
    }
    // Kept as designed: the cooldown starts here, also when a later step stops the send.
    if (!OperateCD::IsOperate(text::Format("__Chat__Interval__{0}", _tabIdx), kSendInterval)) {
        UIPopupTips::ShowLocalized("chat_cd_notice");
        return;
    }
    if (PlatformBridge::Instance()->IsVostra()) {
        const BuildingMgr::BuildingPtr centre = BuildingMgr::Instance()->BaseCenter();
        if (!centre || centre->Level() <= 2) {
            UIPopupTips::ShowLocalized("levaward_level");
            return;
        }
    }
    std::string message = Utility::ReplaceEmoji(input, "");
    std::erase(message, '\n');
    if (message.empty()) {
        return;
    }
    const std::string channel = ChannelOf(_tabIdx);
    if (_tabIdx == 1 && SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() < 1) {
        return;
    }
    ChatMgr::Instance()->ReqChat(channel, message);
    if (inputField) {
        inputField->SetText("");
    }
}

void UIChat::CloseWithSlide() {
    if (!imgBg || !rectClosePos) {
        Close();
        return;
    }
    eng::DOKill(imgBg);
    eng::DOLocalMoveX(*imgBg, rectClosePos->LocalPosition().x, _aniDur)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self = eng::Ref<UIChat>(this)] {
            if (self) {
                self->Close();
            }
        });
}

void UIChat::OnClickMessageItem(const std::shared_ptr<CJsonChatMessage>& message, UIChatMessageItem* cell) {
    if (!message || !message->mem || !cell || SelfPlayerInfo::Instance()->IsSelfWithPlayerID(message->mem->playerId)) {
        return;
    }
    _clickMessage = message;
    if (popMenu) {
        const int32_t bits = message->mem->unionId < 1 ? 3 : 7;
        popMenu->SetShow(cell->GetPopMenuPosition(), bits, [this](EPopMenuShowType t) { OnPopMenuCallback(t); });
    }
}

void UIChat::OnPopMenuCallback(EPopMenuShowType type) {
    const std::shared_ptr<CJsonPlayerBase> sender = _clickMessage ? _clickMessage->mem : nullptr;
    if (sender) {
        switch (type) {
            case EPopMenuShowType::Visit:
                PlayerManager::Instance()->ReqPlayerData(
                    EPlayerDataType::PLAYER_DATA_VISIT, sender->playerId,
                    [](const std::shared_ptr<CJsonPlayer>& player) {
                        if (player) {
                            CEventManager::FireEvent(EventSender(),
                                                     CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
                        }
                    },
                    true);
                break;
            case EPopMenuShowType::More:
                if (CUIManager* mgr = CUIManager::Current()) {
                    auto ctx = std::make_shared<UIContex>();
                    ctx->customContex = static_cast<int64_t>(sender->playerId);
                    mgr->OpenUI("UIRank", std::move(ctx), false);
                }
                break;
            case EPopMenuShowType::Union:
                AllianceMgr::Instance()->OpenAllianceInfo(sender->unionId, sender->unionName, {});
                break;
            default:
                break;
        }
    }
    if (popMenu) {
        popMenu->Hide();
    }
}

}  // namespace wendle
