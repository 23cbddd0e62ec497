// The chat road: the world tab's last lines, a typed line sent and shown after the server's push, the visit of a
// sender's base from the menu and the way back to the hall, pressed through the presser on real-time frames.
#include <memory>
#include <string>

#include "alliance/ChatMgr.h"
#include "app/HallMainState.h"
#include "app/VisitPlayerState.h"
#include "base/dialogs/chat/UIChat.h"
#include "base/dialogs/chat/UIChatMessageItem.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "hall/UIHallMain.h"
#include "hall/UIVisitPlayer.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) { RoadSteps::PrintLine("chat", line); }

std::string LineOf(const std::shared_ptr<CJsonChatMessage>& m) {
    const std::string who = m->mem ? eng::PeerText(m->mem->name) : std::string("system");
    return std::to_string(m->id) + " " + who + ": " + eng::PeerText(m->GetContent());
}

/// The list's shown cells.
std::vector<UIChatMessageItem*> Cells(UIChat& chat) {
    std::vector<UIChatMessageItem*> out;
    eng::ScrollRect* scroll = chat.ScrollView ? chat.ScrollView->ScrollView.get() : nullptr;
    eng::RectTransform* content = scroll ? scroll->content() : nullptr;
    for (size_t i = 0; content && i < content->GameObject().ChildCount(); ++i) {
        eng::SceneObject* o = content->GameObject().GetChild(i);
        auto* cell = o->GetComponent<UIChatMessageItem>();
        if (cell && o->ActiveSelf() && cell->Data()) {
            out.push_back(cell);
        }
    }
    return out;
}

/// The id of the last message the list shows, 0 without one.
int64_t LastShown(UIChat& chat) {
    int64_t last = 0;
    for (UIChatMessageItem* c : Cells(chat)) {
        last = std::max(last, c->Data()->id);
    }
    return last;
}

}  // namespace

int ChatRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    RoadSteps steps(engine, kStepSeconds, Print);
    const std::string world = UIChat::ChannelOf(0);
    // The hall entry asks for the world history at once.
    if (!steps.Wait([&] { return ChatMgr::Instance()->IsLoaded(world); })) {
        Print("the world history did not come");
        return 1;
    }
    ui->OpenUI<UIChat>(std::make_shared<UIContex>(0, std::any{}));
    const auto chat = [ui] { return ui->Get<UIChat>(); };
    if (!steps.Wait([&] { return chat() && chat()->IsShow() && LastShown(*chat()) > 0; })) {
        Print("the chat window did not open");
        return 1;
    }
    Print("tab " + std::to_string(chat()->TabIdx()));
    const std::shared_ptr<ChatMgr::MsgList> list = ChatMgr::Instance()->GetChatMessages(world, false);
    for (size_t i = list->size() > 3 ? list->size() - 3 : 0; i < list->size(); ++i) {
        Print("line " + LineOf((*list)[i]));
    }

    if (!steps.Press("inputField")) {
        return 1;
    }
    steps.Type("hello\nworld");
    const int64_t before = LastShown(*chat());
    if (!steps.Press("btnSend") || !steps.Request("game.chat")) {
        return 1;
    }
    // The window shows the line once the push reached the chat manager and the next announcement came.
    if (!steps.Wait([&] { return LastShown(*chat()) > before; })) {
        Print("the sent line was not shown");
        return 1;
    }
    Print("new line " + LineOf(ChatMgr::Instance()->GetChatMessages(world, false)->back()));

    // The first other player's line shown: its background, by the row's place in the list.
    UIChatMessageItem* other = nullptr;
    for (UIChatMessageItem* c : Cells(*chat())) {
        const auto& m = c->Data();
        if (m->mem && !SelfPlayerInfo::Instance()->IsSelfWithPlayerID(m->mem->playerId) && !other) {
            other = c;
        }
    }
    if (!other) {
        Print("no other player's line is shown");
        return 1;
    }
    Print("press " + LineOf(other->Data()));
    if (!other->btnImgBg || !steps.Press(*other->btnImgBg) || !steps.Press("UIPopMenu/imgBg/btnVisit") ||
        !steps.Request("game.getPlayerData")) {
        return 1;
    }
    const auto visiting = [] { return UIVisitPlayer::Instance() && UIVisitPlayer::Instance()->IsShow(); };
    if (!steps.Wait([&] { return VisitPlayerState::IsInstanceActive() && visiting(); })) {
        Print("the visit did not start");
        return 1;
    }
    const auto& player = UIVisitPlayer::Instance()->Player();
    Print("visit state entered: " + std::to_string(player ? player->player_id : 0));

    if (!steps.Press("btnQuit")) {
        return 1;
    }
    if (!steps.Wait([] {
            return HallMainState::IsInstanceActive() && UIHallMain::Instance() && UIHallMain::Instance()->IsShow();
        })) {
        Print("the hall did not come back");
        return 1;
    }
    Print("HALL REACHED");
    return 0;
}

}  // namespace wendle::app
