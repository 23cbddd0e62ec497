// One cell of the chat window's list.
#include "base/dialogs/chat/UIChatMessageItem.h"

#include <cstdint>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/dialogs/chat/ChatShareCard.h"
#include "base/dialogs/chat/UIChatShareCom.h"
#include "battle/session/BattleMgr.h"
#include "engine/core/GlobalState.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIAllianceReinforceData.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// The content types with an action button.
constexpr int32_t kJoinUnion = 1;
constexpr int32_t kUnionHelp = 2;
constexpr int32_t kReview = 3;
constexpr int32_t kUnionGift = 4;
constexpr int32_t kFuChou = 5;
constexpr int32_t kPaiQian = 6;
// The order of the numbers matters: RefreshContent hides `imgMsg` for each type not below this
// one, so a new type with a bubble can't simply take the next free number.
constexpr int32_t kNotice = 7;  // from here on: notices, drawn without the bubble
constexpr int32_t kBandit = 8;

constexpr eng::Color kRed{1, 0, 0, 1};

void RegisterType(eng::UiTypeTable& table) {
    using T = UIChatMessageItem;
    using namespace eng::fields;
    // Takes the field by value and returns the marked copy, so it can wrap an entry in the list
    // below. The three entries marked this way are tested for null wherever this code uses them.
    auto optional = [](eng::UiField f) {
        f.optional = true;
        return f;
    };
    table.Register<T>("UIChatMessageItem",
                      {optional(MemberComponentRef<eng::Image, &T::imgJXIcon>("imgJXIcon", "Image")),
                       MemberObjectRef<&T::goVip>("goVip"),
                       MemberComponentRef<eng::Text, &T::txtVipLv>("txtVipLv", "Text"),
                       MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
                       MemberObjectRef<&T::imgMsg>("imgMsg"),
                       optional(MemberObjectRef<&T::traPopMenuPos>("traPopMenuPos")),
                       MemberComponentRef<eng::Image, &T::imgUnionIcon>("imgUnionIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
                       optional(MemberComponentRef<eng::Text, &T::txtServer>("txtServer", "Text")),
                       MemberComponentRef<eng::Text, &T::txtTime>("txtTime", "Text"),
                       MemberComponentRef<eng::Text, &T::txtMessage>("txtMessage", "Text"),
                       MemberComponentRef<eng::Button, &T::btnJoinUnion>("btnJoinUnion", "Button"),
                       MemberComponentRef<eng::Button, &T::btnUnionHelp>("btnUnionHelp", "Button"),
                       MemberComponentRef<eng::Button, &T::btnReview>("btnReview", "Button"),
                       MemberComponentRef<eng::Button, &T::btnUnionGift>("btnUnionGift", "Button"),
                       MemberComponentRef<eng::Button, &T::btnFC>("btnFC", "Button"),
                       MemberComponentRef<eng::Button, &T::btnPQ>("btnPQ", "Button"),
                       MemberComponentRef<eng::Button, &T::btnBandit>("btnBandit", "Button"),
                       MemberComponentRef<eng::Button, &T::btnImgBg>("btnImgBg", "Button"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnJoinUnion>("grayBtnJoinUnion", "GrayGraphics"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnUnionHelp>("grayBtnUnionHelp", "GrayGraphics"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnReview>("grayBtnReview", "GrayGraphics"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnUnionGift>("grayBtnUnionGift", "GrayGraphics"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnFC>("grayBtnFC", "GrayGraphics"),
                       MemberComponentRef<GrayGraphics, &T::grayBtnPQ>("grayBtnPQ", "GrayGraphics"),
                       MemberComponentRef<UIChatShareCom, &T::_shareCom>("_shareCom", "UIChatShareCom")});
}

// Runs during static initialisation, so the cell type is handed over without a call from
// elsewhere. The constant is there for its initialiser; its value is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The static click hook with the dialog that set it, so the dialog can clear it when it goes and a press never
/// reaches a destroyed dialog.
struct ClickHook {
    UIChatMessageItem::Click call;
    // Used only as an identity to compare, never dereferenced, so a stale pointer here does no
    // harm by itself.
    const void* owner = nullptr;
};
// One hook serves all cells, so setting it for one dialog changes what a press on any cell calls.
ClickHook& Hook() { return eng::Global<ClickHook>(); }

void SetGray(const eng::Ref<GrayGraphics>& g, bool gray) {
    if (g) {
        g->SetGray(gray);
    }
}

// Old listeners are removed first because OnEnable binds again each time it runs; without that,
// one press would run the handler several times. It also drops listeners added to the button from
// elsewhere.
template <class F>
void Bind(const eng::Ref<eng::Button>& b, F f) {
    if (b) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(f);
    }
}

// Without a current manager nothing opens and the context is simply released.
void OpenByName(const char* name, std::shared_ptr<UIContex> ctx = nullptr) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, std::move(ctx), false);
    }
}

void RedTip(const char* key) { UIPopupTips::ShowColor(Localization::GetText(key), kRed); }

}  // namespace

UIChatMessageItem::Click& UIChatMessageItem::ClickCallback() { return Hook().call; }

// The last caller wins: callback and owner are replaced together, so the owner recorded is the one
// that set the current callback.
void UIChatMessageItem::SetClickCallback(Click click, const void* owner) {
    Hook() = ClickHook{std::move(click), owner};
}

void UIChatMessageItem::ClearClickCallback(const void* owner) {
    // Clears only the caller's own hook. If dialog A sets it, dialog B sets it next and A is then
    // destroyed, the owner is B and the hook stays.
    if (Hook().owner == owner) {
        Hook() = ClickHook{};
    }
}

void UIChatMessageItem::OnEnable() {
    Bind(btnImgBg, [this] { OnClickBg(); });
    Bind(btnJoinUnion, [this] { OnClickJoinUnion(); });
    Bind(btnUnionHelp, [this] { OnClickUnionHelp(); });
    Bind(btnReview, [this] { OnClickReview(); });
    Bind(btnUnionGift, [this] { OnClickUnionGift(); });
    Bind(btnFC, [] {});
    Bind(btnPQ, [this] { OnClickPQ(); });
    Bind(btnBandit, [this] { OnClickBandit(); });
}

void UIChatMessageItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<CJsonChatMessage> msg = param.Shared<CJsonChatMessage>();
    // A parameter that holds no chat message leaves the cell showing what it had before.
    if (!msg) {
        return;
    }
    // Compares the pointers, not the contents: a message changed in place counts as the same one,
    // and only its buttons are worked out again.
    if (msg != _data) {
        _data = std::move(msg);
        RefreshContent();
    } else if (_data->contentType != 0) {
        // The same message again: only the states that follow the alliance are looked at again.
        InitContentTypeBtn();
    }
}

// False without a message or a sender, so a system message is never taken for the player's own.
// True therefore also means that `mem` is set.
bool UIChatMessageItem::IsSelf() const {
    return _data && _data->mem && SelfPlayerInfo::Instance()->GetPlayerInfo().UserId() == _data->mem->playerId;
}

// Draws the whole cell from `_data`. A cell can be given another message later, so most widgets
// are set both ways, shown or hidden, to leave nothing over from the previous one.
void UIChatMessageItem::RefreshContent() {
    if (!_data) {
        return;
    }
    // A reference into `_data`, valid only while the cell keeps this message; don't reassign
    // `_data` further down.
    const std::shared_ptr<CJsonPlayerBase>& mem = _data->mem;
    if (eng::Image* rank = imgJXIcon.get()) {
        const bool shown = mem && mem->militaryRankId > 0;
        SetShown(rank, shown);
        if (shown) {
            ImageRefHelperExt::SetSpriteDynamic(rank, "vip_level_" + std::to_string(mem->militaryRankId), kRankRoot);
        }
    }
    SetShown(goVip.get(), mem && mem->vipLev > 0);
    if (mem) {
        SetText(txtVipLv.get(), "V" + std::to_string(mem->vipLev));
    }
    const bool self = IsSelf();
    SetShown(imgMsg.get(), !self && _data->contentType < kNotice);
    eng::Text* message = txtMessage.get();
    if (message) {
        // Switched off on each refresh, since the cell may have shown a system message before. It
        // comes back on below only for a message without a sender, so markup typed by a player
        // stays plain text.
        message->SetSupportRichText(false);
    }
    if (eng::Text* name = txtUserName.get()) {
        // A sender's name is theirs to write: no markup of theirs is read.
        name->SetSupportRichText(false);
        // The order matters: the player's own message also has a sender, so it must be tested
        // first to read as "me" and not as the name.
        if (self) {
            name->SetText(Localization::GetText("chatui_me"));
        } else if (mem) {
            name->SetText(mem->name);
        } else {
            name->SetText(Localization::GetText("chat_system"));
            if (message) {
                message->SetSupportRichText(true);
            }
        }
    }
    // True only with a sender, which is why the block below uses `mem` without another test.
    const bool inUnion = mem && mem->unionId > 0;
    SetShown(imgUnionIcon.get(), inUnion);
    SetShown(txtUnionName.get(), inUnion);
    if (inUnion) {
        SetUnionBadge(imgUnionIcon.get(), mem->UnionIcon());
        if (eng::Text* u = txtUnionName.get()) {
            u->SetSupportRichText(false);
            u->SetText(mem->unionName);
        }
    }
    if (eng::Text* server = txtServer.get()) {
        // The server is named only for messages of the world-map channel.
        const bool shown = mem && _data->ChatChannel == SelfPlayerInfo::Instance()->GetPlayerInfo().SlgChatChannel();
        SetShown(server, shown);
        if (shown) {
            std::shared_ptr<CJsonServer> s;
            // The id is checked before it is narrowed, as the lookup takes 32 bits: 4294967297
            // would otherwise wrap to 1 and show another server's name. An id out of range, like
            // an unknown one, gives an empty text.
            if (mem->serverId >= INT32_MIN && mem->serverId <= INT32_MAX) {
                s = ServerMgr::Instance()->GetServerDataFromDic(static_cast<int32_t>(mem->serverId));
            }
            server->SetText(s ? "[" + s->name + "]" : std::string());
        }
    }
    SetText(message, _data->GetContent());
    if (UIChatShareCom* card = _shareCom.get()) {
        card->Show(_data);
    }
    SetText(txtTime.get(), ChatShareCard::TimeText(_data->sendTime));
    // Comes last and runs for type 0 too, where it hides the buttons a previous message may have
    // left.
    InitContentTypeBtn();
}

// The first argument names the help request; without arguments the key is empty.
std::string UIChatMessageItem::HelpKey() const {
    return _data && !_data->args.empty() ? _data->args[0] : std::string();
}

// Reads the alliance variable kept for the sender, "union_m_r_42" for player 42. The 0 returned
// without a sender counts as no reinforcement open, since both callers ask for at least 1.
int32_t UIChatMessageItem::ReinforceVar() const {
    if (!_data || !_data->mem) {
        return 0;
    }
    return AllianceMgr::Instance()->GetVar(text::Format("union_m_r_{0}", _data->mem->playerId));
}

// At most one button shows, as each tests for a different type. It depends on alliance and
// activity state as well as on the message, so SetFillParam calls it again even for an unchanged
// message.
void UIChatMessageItem::InitContentTypeBtn() {
    if (!_data) {
        return;
    }
    const int32_t type = _data->contentType;
    SetShown(btnJoinUnion.get(), type == kJoinUnion);
    SetShown(btnUnionHelp.get(), type == kUnionHelp);
    SetShown(btnReview.get(), type == kReview);
    SetShown(btnUnionGift.get(), type == kUnionGift);
    SetShown(btnFC.get(), type == kFuChou);
    SetShown(btnPQ.get(), type == kPaiQian);
    SetShown(btnBandit.get(), type == kBandit && ActivityMgr::Instance()->IsActivityOpen(kBanditActivity));
    if (type == kPaiQian) {
        const bool other = _data->mem && !IsSelf();
        // Coloured only for another player's request whose variable is still 1 or more. OnClickPQ
        // tests the same conditions itself and doesn't rely on the grey state.
        SetGray(grayBtnPQ, !(other && ReinforceVar() >= 1));
    } else if (type == kReview) {
        // With 8 arguments the card can be drawn but has no replay path, so the button is grey;
        // the ninth argument brings the path.
        SetGray(grayBtnReview, _data->args.size() < ChatShareCard::kReplayArgs);
    } else if (type == kUnionHelp) {
        AllianceMgr* alliance = AllianceMgr::Instance();
        const std::string key = HelpKey();
        SetGray(grayBtnUnionHelp, IsSelf() || alliance->IsHelpData(key) || alliance->IsHelpFinish(key));
    }
}

eng::Vector3 UIChatMessageItem::GetPopMenuPosition() const {
    // The marker is optional in the layout; without it the menu opens at the cell's own position.
    return traPopMenuPos ? traPopMenuPos->transform().position() : transform().position();
}

void UIChatMessageItem::OnClickBg() {
    // The hook's dialog may be gone: it is cleared then, and tested here.
    if (_data && ClickCallback()) {
        // Called through a copy because the handler may replace or clear the hook, for instance by
        // destroying its dialog, which would destroy the function while it is still running.
        const Click call = ClickCallback();
        call(_data, this);
    }
}

void UIChatMessageItem::OnClickJoinUnion() {
    if (_data && _data->mem) {
        AllianceMgr::Instance()->OpenAllianceInfo(_data->mem->unionId, _data->mem->unionName, {});
    }
}

void UIChatMessageItem::OnClickUnionHelp() {
    if (!_data || IsSelf()) {
        return;
    }
    const std::string key = HelpKey();
    // Asked again at the press, since the help may have been finished after the button was last
    // drawn.
    if (AllianceMgr::Instance()->IsHelpFinish(key)) {
        RedTip("load_detail_error");
        return;
    }
    AllianceMgr::Instance()->ReqHelp(key);
}

void UIChatMessageItem::OnClickReview() {
    if (!_data) {
        return;
    }
    // Guards the index 8 below, and tells the player why nothing plays.
    if (_data->args.size() < ChatShareCard::kReplayArgs) {
        RedTip("load_detail_error");
        return;
    }
    // The path is a peer's text: the battle manager fetches it only over https, without user info and up to its
    // size cap.
    BattleMgr::Instance()->ReqEnterPlayback(_data->args[8]);
}

void UIChatMessageItem::OnClickUnionGift() { OpenByName("UIAllianceGift"); }

void UIChatMessageItem::OnClickPQ() {
    // The player's own request and one without a sender end silently; only one that has run out
    // gets a tip.
    if (!_data || !_data->mem || IsSelf()) {
        return;
    }
    if (ReinforceVar() < 1) {
        UIPopupTips::Show(Localization::GetText("reinforce_overtime"));
        return;
    }
    auto ctx = std::make_shared<UIContex>();
    const CJsonPlayerBase& m = *_data->mem;
    // The sender's data is read at the press and travels in the context, so the dialog opened must
    // look for exactly this type in `customContex`.
    ctx->customContex = UIAllianceReinforceData(m.playerId, m.name, m.lev, m.vipLev);
    OpenByName("UIAllianceReinforce", std::move(ctx));
}

void UIChatMessageItem::OnClickBandit() {
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        OpenByName("UIBanditDialog");
        return;
    }
    DialogsPort::Current()->Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                                  Localization::GetText("btn_open"), [](int32_t button) {
                                      // Only the first button leads on to the alliance dialog. The
                                      // callback captures nothing, so it still works if the cell
                                      // is reused or destroyed while the question is open.
                                      if (button == DialogsPort::Button1) {
                                          OpenByName("UIAlliance");
                                      }
                                  });
}

}  // namespace wendle
