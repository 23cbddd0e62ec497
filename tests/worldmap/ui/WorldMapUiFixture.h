// Shared set-up of the world-map screen tests: the screen test fixture, layouts read from the authored fixtures in
// testdata/ui/worldmap/, and the own heroes and soldiers the march screens read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitMgr.h"
#include "engine/app/Files.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Text.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {

/// The folder of the authored world-map layout fixtures, below the source tree.
inline constexpr const char* kWorldMapLayouts = "/testdata/ui/worldmap/";

/// The screen test fixture; player 77 is logged in.
class WorldMapUiTest : public ScreenTest {
protected:
    static constexpr int64_t kPlayerId = 77;

    WorldMapUiTest() {
        HeroItemLookups::Install();  // the world-map hero models come from the hero layer's factory
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},"player":{"player_id":77}}})");
        EXPECT_TRUE(login);
        if (login) {
            SelfPlayerInfo::Instance()->Login(*login);
        }
    }

    /// The authored layout fixture `file` of testdata/ui/worldmap/, built under the canvas; null (with a failure)
    /// when it cannot be read or has a problem.
    eng::SceneObject* LoadLayout(const std::string& file) {
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + kWorldMapLayouts + file);
        if (!bytes) {
            ADD_FAILURE() << "no layout fixture " << file;
            return nullptr;
        }
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << file << ": " << tree.error();
            return nullptr;
        }
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }

    /// Gives the player heroes {id, hero type, level, star, team}, in this order.
    static void GiveHeroes(const std::vector<std::tuple<int64_t, int32_t, int32_t, int32_t, int32_t>>& heroes) {
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> records;
        for (const auto& [id, type, level, star, team] : heroes) {
            auto hero = std::make_shared<CJsonHero>();
            hero->id = id;
            hero->hero_type = type;
            hero->level = level;
            hero->hero_color = star;
            hero->team_id = team;
            records.InsertOrAssign(id, hero);
        }
        HeroMgr::Instance()->InitHeroData(&records);
    }

    /// Gives the player soldiers {type id, number} (the soldier rows must be entered first).
    static void GiveSoldiers(const std::vector<std::pair<int32_t, int32_t>>& soldiers) {
        std::string list;
        for (const auto& [type, number] : soldiers) {
            list += (list.empty() ? "" : ",") + std::string(R"(")") + std::to_string(type) + R"(":{"type":)" +
                    std::to_string(type) + R"(,"number":)" + std::to_string(number) + "}";
        }
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":77,"soldier":{)" +
                                                         list + "}}}}");
        ASSERT_TRUE(login) << login.error();
        SlgUnitMgr::Instance()->InitByLogin(*login);
    }

    /// The sprite folder given to `img` ("" when none).
    static std::string SpriteRoot(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->DefaultRoot() : "";
    }
};

}  // namespace wendle::test
