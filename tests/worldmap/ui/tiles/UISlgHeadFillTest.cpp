// The map's visual managers fill the head labels they place: a city batch writes the city label, and a changed
// record writes the label already shown again; the shipped map's label templates are the screens' own labels.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/tiles/UISlgHeadCity.h"
#include "worldmap/ui/tiles/UISlgHeadEnemy.h"
#include "worldmap/ui/tiles/UISlgHeadResource.h"
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

// Checks on the shipped map that city records end up as text on the labels placed over their
// cells. Records go into SlgCityInfoManager, a frame lets the map take them up, and the text is
// then read from the label instances that SlgCityVisualManager keeps by cell. SetUp stops a test
// early when the city template or its component is missing. The second test looks at the templates
// alone and needs neither records nor a frame.
class UISlgHeadFillTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        SlgVisualTestMap::SetUp();
        eng::SceneObject* tmpl = tiles->UISlgHeadCity.get();
        ASSERT_NE(tmpl, nullptr);
        ASSERT_NE(tmpl->GetComponent<UISlgHeadCity>(), nullptr) << "the shipped map's city label";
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
    // The cell stays the same and only the id changes, so the new text can come only from writing
    // this cell's label again.
    SlgCityInfoManager::Instance()->UpdateCityInfo({Unit(1, 12, 30, 9002)});
    h.Frame();
    EXPECT_EQ(LabelText({12, 30}, "txtName"), "9002");
}

TEST_F(UISlgHeadFillTest, TheShippedMapsLabelTemplatesAreTheScreensLabelsWithTheirWidgets) {
    ASSERT_NE(tiles->UISlgHeadEnemy.get(), nullptr);
    ASSERT_NE(tiles->UISlgHeadResource.get(), nullptr);
    ASSERT_NE(tiles->UISlgHeadSystemCity.get(), nullptr);
    EXPECT_NE(tiles->UISlgHeadEnemy->GetComponent<UISlgHeadEnemy>(), nullptr);
    EXPECT_NE(tiles->UISlgHeadResource->GetComponent<UISlgHeadResource>(), nullptr);
    const auto* sys = tiles->UISlgHeadSystemCity->GetComponent<UISlgHeadSystemCity>();
    ASSERT_NE(sys, nullptr);
    EXPECT_NE(sys->_txtPos.get(), nullptr);
    EXPECT_NE(sys->_txtName.get(), nullptr);
    EXPECT_NE(sys->_txtTime.get(), nullptr);
    EXPECT_NE(sys->_txtOwnerTip.get(), nullptr);
    EXPECT_NE(sys->_imgShield.get(), nullptr);
    EXPECT_EQ(sys->_txtTime->GameObject().parent(), tiles->UISlgHeadSystemCity.get()) << "the template's own widgets";
}

}  // namespace
}  // namespace wendle::test
