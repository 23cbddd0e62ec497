// Test support for the year-beast screens: the event's row, weapons and tasks, the local server on the shooting
// scenario, the "year_beast" variable set by hand, the bag's ammunition and the dialogs on their authored layouts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/NianMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "app/ports/AlliancePort.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeAudio.h"
#include "support/TestPaths.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test::nian {

/// Row 1: bullets x1 to x6 in their default order, the rates 1, 2 and 5.
inline constexpr const char* kRow = R"({"nian_beast_levelup":{"1":{"id":1,"bulletMultiple":[1,2,3,4,5,6],)"
                                    R"("rate":[1,2,5],"reward":9,"rewardTime":50000}}})";
/// Two ordinary tasks and two score stages (150 and 300) of the event's group.
inline constexpr const char* kQuests =
    R"({"quest":{)"
    R"("2030401":{"id":2030401,"groupId":20304,"progress":5,"awards":[{"type":60,"id":0,"number":1}],)"
    R"("extraData":{"index":"1","titleKey":"t_a","contentKey":"c_a","iconName":"i_a"}},)"
    R"("2030402":{"id":2030402,"groupId":20304,"progress":5,"awards":[{"type":60,"id":0,"number":2}],)"
    R"("extraData":{"index":"2","titleKey":"t_b","contentKey":"c_b","iconName":"i_b"}},)"
    R"("2030451":{"id":2030451,"groupId":20304,"progress":150,"awards":[{"type":60,"id":0,"number":3}],)"
    R"("extraData":{"index":"101","titleKey":"s_a"}},)"
    R"("2030452":{"id":2030452,"groupId":20304,"progress":300,"extraData":{"index":"102","titleKey":"s_b"}}}})";

/// The year-beast tests run against "nian-event.json": player 10001 with 20 ammunition items, score 150, no round.
class NianTest : public ActivitiesUiTest {
protected:
    static constexpr int32_t kAmmo = 32209;

    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCNianBeastLevelup>(kRow));
        ASSERT_TRUE(Registered<JCQuest>(kQuests));
        ASSERT_TRUE(Registered<JCProp>(R"({"prop":{"32209":{"id":32209}}})"));
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"nianBeastWeapon":[100,500,1000]}})"));
        NianMgr::InstallPort();
        (void)NianMgr::Instance();  // takes the row now and the login's variable and tasks later
        ASSERT_TRUE(net.Start("nian-event.json"));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(Settled("game.getYearBeastTeamList"));
        TaskMgr::Instance()->InitConfig();  // the event's tasks from the login's quests
        NianMgr::Instance()->SetTaskDataList();
        ASSERT_EQ(NianMgr::Instance()->taskGroupDatasScore().size(), 2u);
        Ammo(20);
        texts.texts = {{"nian_beast_14", "cost {0}"}};
        audio = FakeAudio::Install();
        UseLayout(UINianShootDiglog::kResKey, "nian/UINianShootDiglog.json");
    }
    void TearDown() override { AudioPort::Install(nullptr); }

    /// Serves the authored layout `file` (under testdata/ui/activities) for the dialog of layout path `key`.
    void UseLayout(const std::string& key, const std::string& file) {
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/activities/" + file);
        ASSERT_TRUE(bytes) << file;
        if (!package_) {
            auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
            package_ = package.get();
            eng::AssetSystem::Get().AddPackage(std::move(package));
            ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
        }
        ASSERT_TRUE(package_->Add("ui", key + ".layout", std::string(*bytes)));
    }

    /// The bag holds `count` ammunition items.
    static void Ammo(int32_t count) {
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto prop = std::make_shared<CJsonProps>();
        prop->id = 91;
        prop->type = kAmmo;
        prop->count = count;
        login->data->player->props.InsertOrAssign(prop->id, prop);
        PropMgr::Instance()->InitByLogin(login);
    }

    /// Makes the event's state what a "year_beast" variable of `shotsLeft` shots of the round `order` says.
    static void Round(int32_t shotsLeft, std::initializer_list<int32_t> order, int32_t score = 150) {
        auto var = std::make_shared<CJsonVar>();
        var->value = score;
        var->last_time = 1767690000;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->values->InsertOrAssign(1, shotsLeft);
        int32_t key = 100;
        for (int32_t m : order) {
            var->values->InsertOrAssign(key++, m);
        }
        NianMgr::Instance()->UpdateBaseData(var);
    }

    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    /// The named widget of the dialog's link, or of the dialog's tree by path.
    template <class C>
    static C* W(CGameUI* d, const std::string& name) {
        UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        if (C* c = link ? link->Get<C>(name) : nullptr) {
            return c;
        }
        eng::Transform* t = d ? d->transform().Find(name) : nullptr;
        return t ? t->GameObject().GetComponent<C>() : nullptr;
    }
    static std::string Txt(CGameUI* d, const std::string& name) {
        const eng::Text* t = W<eng::Text>(d, name);
        return t ? t->text() : "<none>";
    }
    static bool On(CGameUI* d, const std::string& name) {
        UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        eng::SceneObject* o = link ? link->Get(name) : nullptr;
        if (!o) {
            eng::Transform* t = d ? d->transform().Find(name) : nullptr;
            o = t ? &t->GameObject() : nullptr;
        }
        return o && o->ActiveInHierarchy();
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeAudio> audio;

private:
    eng::MemoryPackage* package_ = nullptr;
};

}  // namespace wendle::test::nian
