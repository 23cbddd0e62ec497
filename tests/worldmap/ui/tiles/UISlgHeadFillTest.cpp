// The map's visual managers fill the head labels they place: a city batch writes the city label, and a changed
// record writes the label already shown again.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/tiles/UISlgHeadCity.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

class UISlgHeadFillTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        SlgVisualTestMap::SetUp();
        // The label template of the shipped map is a bare object: the test dresses it as a city label.
        eng::SceneObject* tmpl = tiles->UISlgHeadCity.get();
        ASSERT_NE(tmpl, nullptr);
        for (const char* name : {"txtPos", "txtName"}) {
            eng::SceneObject::Create(name, tmpl)->AddComponent<eng::Text>();
        }
        tmpl->AddComponent<UISlgHeadCity>();
    }
    [[nodiscard]] static std::string LabelText(eng::Vector2Int cell, const char* child) {
        const auto& labels = SlgCityVisualManager::Instance()->UISlgHeadInstances();
        const auto it = labels.find(cell);
        eng::SceneObject* o = it == labels.end() ? nullptr : it->second->FindChild(child);
        const auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

TEST_F(UISlgHeadFillTest, ACityBatchFillsTheCityLabelAndAChangedRecordFillsItAgain) {
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(1, 12, 30, 9001)});
    h.Frame();
    EXPECT_EQ(LabelText({12, 30}, "txtPos"), "[12,30]");
    EXPECT_EQ(LabelText({12, 30}, "txtName"), "9001") << "a city without its owner's record is named by its id";
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(1, 12, 30, 9002)});
    h.Frame();
    EXPECT_EQ(LabelText({12, 30}, "txtName"), "9002");
}

}  // namespace
}  // namespace wendle::test
