// Test support of the chat tests: a login to the chat scenario with both channels' histories loaded, and chat
// cells made from their layout fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/ChatMgr.h"
#include "base/dialogs/chat/UIChatMessageItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

class ChatTest : public PopupTest {
protected:
    static constexpr const char* kWorld = "chat_w_1";
    static constexpr const char* kUnion = "chat_u_77";

    ChatTest() {
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        (void)ChatMgr::Instance();  // listens to the chat pushes from the start
        EXPECT_TRUE(net.Start("chat.json"));
        EXPECT_TRUE(net.LogIn());
    }

    /// Both channels' histories, as the hall entry asks for them.
    ::testing::AssertionResult LoadHistory() {
        ChatMgr::Instance()->ReqHistoryMessage();
        if (!net.Pump([] { return ChatMgr::Instance()->IsLoaded(kWorld) && ChatMgr::Instance()->IsLoaded(kUnion); })) {
            return ::testing::AssertionFailure() << "the histories did not come";
        }
        return ::testing::AssertionSuccess();
    }

    /// A cell made from its layout fields under the canvas.
    UIChatMessageItem* MakeCell() {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Cell", {{"cell", eng::WidgetKind::Registered, "UIChatMessageItem"}},
                                  UILink::SynthesisOptions()),
            canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        eng::SceneObject* cell = root ? root->FindChild("cell") : nullptr;
        return cell ? cell->GetComponent<UIChatMessageItem>() : nullptr;
    }

    /// A sender.
    static std::shared_ptr<CJsonPlayerBase> Sender(int64_t id, const std::string& name, int64_t unionId = 0,
                                                   int32_t vip = 0, int32_t rank = 0) {
        auto m = std::make_shared<CJsonPlayerBase>();
        m->playerId = id;
        m->serverId = 1;
        m->name = name;
        m->unionId = unionId;
        m->unionIcon = unionId > 0 ? 4 : 0;
        m->unionName = unionId > 0 ? "Red Foxes" : "";
        m->vipLev = vip;
        m->militaryRankId = rank;
        return m;
    }
    /// A message of `type` from `mem` (null: the system).
    static std::shared_ptr<CJsonChatMessage> Message(int32_t type, std::shared_ptr<CJsonPlayerBase> mem,
                                                     std::vector<std::string> args = {}, std::string content = "hi") {
        auto m = std::make_shared<CJsonChatMessage>();
        m->id = 1;
        m->contentType = type;
        m->mem = std::move(mem);
        m->content = std::move(content);
        m->args = std::move(args);
        m->sendTime = 1767600000;
        return m;
    }

    /// A timed alliance variable, alive for an hour.
    static void SetAllianceVar(const std::string& key, int32_t value) {
        AllianceMgr* mgr = AllianceMgr::Instance();
        if (!mgr->GetAllianceInfo()) {
            mgr->InitPlayerAllianceInfo(std::make_shared<CJsonAllianceInfo>());
        }
        auto var = std::make_shared<CJsonUnionVar>();
        var->value = value;
        var->expire_time = Utility::GetServerTime() + 3600;
        mgr->GetAllianceInfo()->time_vars.InsertOrAssign(key, var);
    }

    eng::SceneObject* canvas = nullptr;
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
