// Test support for the ranking dialog: its classes registered, the rank manager behind its port and applying the
// ranking replies as after the hall's entry, achievement quests 201 to 203 (one group of three stages) and 211, and a
// logged-in player (10001, user 5001) on the local server's rankings scenario.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "player/RankMgr.h"
#include "player/TaskMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/rank/UIRank.h"
#include "support/EchoTexts.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {

class RankUiTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 64;
    static constexpr const char* kRank = "game.getRank";
    static constexpr const char* kPlayerData = "game.getPlayerData";

    void SetUp() override {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        RankMgr::InstallPort();
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        Stage(201, "20", 1);
        Stage(202, "20", 2);
        Stage(203, "20", 3);
        Stage(211, "21", 1);
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        ASSERT_TRUE(net.Start("ranks.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->Clear();
        TaskMgr::Instance()->InitConfig();
        // The hall's entry subscribes the manager to the ranking replies; these tests ask for each type themselves.
        if (auto* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get())) {
            ranks->ListenToReplies();
        }
    }

    /// An achievement stage: credits 30 and change credits 20 besides an item.
    void Stage(int32_t id, const char* subGroup, int32_t index) {
        JCQuestData row;
        row.id = id;
        row.groupId = 1;
        row.progress = 40;
        JCItemData credits;
        credits.type = 61;
        credits.number = 30;
        JCItemData change;
        change.type = 60;
        change.number = 20;
        JCItemData item;
        item.type = 1;
        item.number = 999;
        row.awards = {credits, change, item};
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = subGroup;
        row.extraData->index = std::to_string(index);
        row.extraData->contentKey = "ach" + std::to_string(id);
        quest->quest.InsertOrAssign(std::to_string(id), row);
    }

    /// Opens the dialog by its name, as the hall and the chat do, and waits, bounded, until it shows.
    UIRank* OpenRank(std::shared_ptr<UIContex> ctx = nullptr) {
        mgr->OpenUI("UIRank", std::move(ctx), false);
        h.RunUntil([this] { return mgr->Get<UIRank>() && mgr->Get<UIRank>()->IsShow(); }, 60, kDt);
        return mgr->Get<UIRank>();
    }
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// The active rows of a list, as their class.
    template <class Row>
    static std::vector<Row*> Rows(const ScrollViewFiller* svf) {
        std::vector<Row*> out;
        if (!svf) {
            return out;
        }
        for (const auto& v : svf->ActiveItems) {
            eng::SceneObject* o = v.GameObject();
            if (o && o->ActiveSelf()) {
                out.push_back(v.As<Row>());
            }
        }
        return out;
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : std::string("<none>"); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }

    EchoTexts texts{"T:"};
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
