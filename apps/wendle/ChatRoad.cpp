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
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

UIChat* Chat() { return CUIManager::Current()->Get<UIChat>(); }

std::string LineOf(const std::shared_ptr<CJsonChatMessage>& m) {
    const std::string who = m->mem ? m->mem->name : std::string("system");
    return std::to_string(m->id) + " " + who + ": " + m->GetContent();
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

/// The first shown line another player sent, null without one.
UIChatMessageItem* FirstOther() {
    for (UIChatMessageItem* c : Cells(*Chat())) {
        const auto& m = c->Data();
        if (m->mem && !SelfPlayerInfo::Instance()->IsSelfWithPlayerID(m->mem->playerId)) {
            return c;
        }
    }
    return nullptr;
}

/// The world tab's last three lines.
void PrintLast(RoadSteps& s) {
    const std::shared_ptr<ChatMgr::MsgList> list = ChatMgr::Instance()->GetChatMessages(UIChat::ChannelOf(0), false);
    for (size_t i = list->size() > 3 ? list->size() - 3 : 0; i < list->size(); ++i) {
        s.Say("line " + LineOf((*list)[i]));
    }
}

}  // namespace

int ChatRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "chat");
    const std::string world = UIChat::ChannelOf(0);
    int64_t before = 0;
    UIChatMessageItem* other = nullptr;
    return steps.Run({
        Check([] { return CUIManager::Current() != nullptr; }, "no dialog manager"),
        // The hall entry asks for the world history at once.
        Wait([&] { return ChatMgr::Instance()->IsLoaded(world); }, "world history"),
        // A tap on the hall's chat strip opens the window on the strip's group, the world.
        Press("goChat"),
        Opened("UIChat"),
        Wait([] { return Chat() && Chat()->IsShow() && LastShown(*Chat()) > 0; }, "chat window"),
        Line([] { return "tab " + std::to_string(Chat()->TabIdx()); }),
        Lines(PrintLast),
        Press("inputField"),
        Type("hello\nworld"),
        Do([&] { before = LastShown(*Chat()); }),
        Press("btnSend"),
        Request("game.chat"),
        // The window shows the line once the push reached the chat manager and the next announcement came.
        Wait([&] { return LastShown(*Chat()) > before; }, "sent line shown"),
        Line([&] { return "new line " + LineOf(ChatMgr::Instance()->GetChatMessages(world, false)->back()); }),
        // The first other player's line shown: its background, by the row's place in the list.
        Do([&] { other = FirstOther(); }),
        Check([&] { return other != nullptr; }, "no other player's line is shown"),
        Line([&] { return "press " + LineOf(other->Data()); }),
        Press([&]() -> const eng::SceneObject* { return other->btnImgBg ? &other->btnImgBg->GameObject() : nullptr; },
              "line background"),
        Press("UIPopMenu/imgBg/btnVisit"),
        Request("game.getPlayerData"),
        Wait(
            [] {
                return VisitPlayerState::IsInstanceActive() && UIVisitPlayer::Instance() &&
                       UIVisitPlayer::Instance()->IsShow();
            },
            "visit"),
        Line([] {
            const auto& player = UIVisitPlayer::Instance()->Player();
            return "visit state entered: " + std::to_string(player ? player->player_id : 0);
        }),
        Press("btnQuit"),
        Wait(
            [] {
                return HallMainState::IsInstanceActive() && UIHallMain::Instance() && UIHallMain::Instance()->IsShow();
            },
            "hall again"),
        // The hall asks for its lists again on showing: it is reached once they are in.
        Wait(NetworkQuiet, "answers to the hall's requests"),
        Say("HALL REACHED"),
    });
}

}  // namespace wendle::app
