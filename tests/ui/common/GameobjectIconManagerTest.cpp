// Editor icons in the client: the tables fill with nothing on first use and objects stay as they are.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "ui/common/GameobjectIconManager.h"

namespace wendle {
namespace {

// Marks an object with icons and shows that the only effect is on two lazily filled tables. Each
// table starts without a value, and the first `SetIcon` call with its kind of icon gives it an
// empty list. The texture overload, the clear and a null object must all pass without touching the
// scene object.
TEST(GameobjectIconManagerTest, IconsFillTheirTablesWithNothingAndLeaveTheObjectAlone) {
    eng::test::EngineHarness h;
    eng::SceneObject* obj = eng::SceneObject::Create("Marked");
    // No value means never used; an empty list means filled and nothing found. The checks keep the
    // two apart.
    EXPECT_FALSE(GameobjectIconManager::labelIcons().has_value());
    EXPECT_FALSE(GameobjectIconManager::largeIcons().has_value());
    EXPECT_TRUE(GameobjectIconManager::GetTextures("sv_label_", "", 0, 8).empty());

    GameobjectIconManager::SetIcon(obj, GameobjectIconManager::LabelIcon::Purple);
    ASSERT_TRUE(GameobjectIconManager::labelIcons().has_value());
    EXPECT_TRUE(GameobjectIconManager::labelIcons()->empty());
    EXPECT_FALSE(GameobjectIconManager::largeIcons().has_value()) << "each table on its own first use";
    GameobjectIconManager::SetIcon(obj, GameobjectIconManager::Icon::DiamondPurple);
    ASSERT_TRUE(GameobjectIconManager::largeIcons().has_value());
    EXPECT_TRUE(GameobjectIconManager::largeIcons()->empty());
    GameobjectIconManager::SetIcon(obj, eng::TexturePtr{});
    GameobjectIconManager::ClearIcon(obj);
    GameobjectIconManager::SetIcon(nullptr, GameobjectIconManager::LabelIcon::Gray);

    EXPECT_EQ(obj->name(), "Marked");
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(obj->ComponentCount(), 1u) << "only its transform";
    // Pins the numbers, so an enumerator added or moved ahead of these fails here.
    EXPECT_EQ(static_cast<int>(GameobjectIconManager::Icon::DiamondPurple), 15);
    EXPECT_EQ(static_cast<int>(GameobjectIconManager::LabelIcon::Purple), 7);
}

}  // namespace
}  // namespace wendle
