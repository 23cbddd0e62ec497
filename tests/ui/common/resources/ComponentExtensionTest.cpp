// ComponentExtension: the cached packaged-picture helper and the alpha setter.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/scene/Scene.h"
#include "ui/common/resources/ComponentExtension.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

class ComponentExtensionTest : public test::UiCommonTest {
protected:
    eng::RawImage& Raw(const std::string& name) {
        auto* obj = eng::Scene::Current()->CreateObject(name);
        return *obj->AddComponent<eng::RawImage>();
    }
};

TEST_F(ComponentExtensionTest, PackagedPictureIsMadeOnceAndShared) {
    auto tex = eng::Texture::Create(3, 5);
    auto png = tex->EncodeToPNG();
    ASSERT_TRUE(png);
    const std::string streaming = eng::Application::Get().streamingAssetsPath();
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/a.png", std::string(png->begin(), png->end())));
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/junk.png", "not a picture"));

    eng::RawImage& first = Raw("first");
    eng::RawImage& second = Raw("second");
    ASSERT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(first, "pics/a.png"));
    std::filesystem::remove(streaming + "/pics/a.png");  // the second comes from the cache
    ASSERT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(second, "pics/a.png"));
    ASSERT_NE(first.texture(), nullptr);
    EXPECT_EQ(first.texture(), second.texture());
    EXPECT_EQ(first.texture()->width, 3);
    EXPECT_EQ(first.texture()->height, 5);

    eng::RawImage& junk = Raw("junk");
    EXPECT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(junk, "pics/junk.png"));
    EXPECT_EQ(junk.texture()->width, 48);

    eng::RawImage& missing = Raw("missing");
    EXPECT_FALSE(ComponentExtension::SetTextureFromGameDataSyncWithCache(missing, "pics/none.png"));
    EXPECT_EQ(missing.texture(), nullptr);
    EXPECT_EQ(ComponentExtension::CachedCount(), 2u);

    ComponentExtension::ClearAndDisposeCacheTexture2Ds();
    EXPECT_EQ(ComponentExtension::CachedCount(), 0u);
    EXPECT_TRUE(first.texture()->pixels.empty());
}

TEST_F(ComponentExtensionTest, SetAlphaChangesOnlyAlpha) {
    eng::RawImage& raw = Raw("raw");
    raw.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ComponentExtension::SetAlpha(raw, 0.25f);
    EXPECT_FLOAT_EQ(raw.color().r, 0.2f);
    EXPECT_FLOAT_EQ(raw.color().g, 0.4f);
    EXPECT_FLOAT_EQ(raw.color().b, 0.6f);
    EXPECT_FLOAT_EQ(raw.color().a, 0.25f);
}

}  // namespace
}  // namespace wendle
