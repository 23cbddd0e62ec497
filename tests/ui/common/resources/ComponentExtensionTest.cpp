// ComponentExtension: the cached packaged-picture helper and the alpha setter.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "ui/common/resources/ComponentExtension.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

class ComponentExtensionTest : public test::UiCommonTest {
protected:
    // Each picture gets an object of its own in the current scene, so a texture found on it can
    // come from no earlier call.
    eng::RawImage& Raw(const std::string& name) {
        auto* obj = eng::Scene::Current()->CreateObject(name);
        return *obj->AddComponent<eng::RawImage>();
    }
};

TEST_F(ComponentExtensionTest, PackagedPictureIsMadeOnceAndShared) {
    auto tex = eng::Texture::Create(3, 5);
    auto png = tex->EncodeToPNG();
    // The bytes are dereferenced two lines below, so a failed encoding has to end the test here.
    ASSERT_TRUE(png);
    const std::string streaming = eng::Application::Get().StreamingAssetsPath();
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/a.png", std::string(png->begin(), png->end())));
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/junk.png", "not a picture"));

    eng::RawImage& first = Raw("first");
    eng::RawImage& second = Raw("second");
    ASSERT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(first, "pics/a.png"));
    std::filesystem::remove(streaming + "/pics/a.png");  // the second comes from the cache
    ASSERT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(second, "pics/a.png"));
    ASSERT_NE(first.texture(), nullptr);
    // Equal pointers, not just equal sizes: both components show one shared texture object.
    EXPECT_EQ(first.texture(), second.texture());
    EXPECT_EQ(first.texture()->width, 3);
    EXPECT_EQ(first.texture()->height, 5);

    eng::RawImage& junk = Raw("junk");
    // Bytes that are no picture still count as success for this helper. It returns true and leaves
    // a texture 48 wide on the component, so true does not prove that the picture was decoded.
    EXPECT_TRUE(ComponentExtension::SetTextureFromGameDataSyncWithCache(junk, "pics/junk.png"));
    EXPECT_EQ(junk.texture()->width, 48);

    eng::RawImage& missing = Raw("missing");
    EXPECT_FALSE(ComponentExtension::SetTextureFromGameDataSyncWithCache(missing, "pics/none.png"));
    EXPECT_EQ(missing.texture(), nullptr);
    // The two are a.png, shared by two components, and junk.png. The missing file left no entry.
    EXPECT_EQ(ComponentExtension::CachedCount(), 2u);

    ComponentExtension::ClearAndDisposeCacheTexture2Ds();
    EXPECT_EQ(ComponentExtension::CachedCount(), 0u);
    // Clearing empties the pixels of textures that components still hold. The pointer on the
    // component stays set but has nothing left to show, so clear the cache when its pictures are
    // no longer in use.
    EXPECT_TRUE(first.texture()->pixels.empty());
}

TEST_F(ComponentExtensionTest, AGameDataPictureComesFromTheDownloadsElseThePackage) {
    SetDebugMode(true);  // the loader's errors are logged in debug mode
    eng::test::LogCapture log;
    // EXPECT is used because ASSERT leaves with a plain return, which a lambda that returns a
    // string does not allow.
    auto png = [](int w, int hgt) {
        auto bytes = eng::Texture::Create(w, hgt)->EncodeToPNG();
        EXPECT_TRUE(bytes);
        return std::string(bytes->begin(), bytes->end());
    };
    const std::string streaming = eng::Application::Get().StreamingAssetsPath();
    // This path is joined to the picture's name without a slash, where the streaming path needs
    // one.
    const std::string data = ResUtility::DataPath();
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/both.png", png(3, 5)));
    ASSERT_TRUE(eng::Files::WriteAtomic(data + "pics/both.png", png(7, 2)));  // downloaded: it wins
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/packaged.png", png(4, 6)));
    ASSERT_TRUE(eng::Files::WriteAtomic(streaming + "/pics/junk.png", "not a picture"));
    // One picture request and its outcome. A width of 0 marks a failure, and logged is then the
    // text to look for.
    struct Case {
        const char* res;
        bool nativeSize;
        int width, height;   // of the texture put on; 0: none is
        std::string logged;  // a part of the error line of a failure
    };
    // The two copies of both.png differ in size, so 7 by 2 proves that the downloaded one was
    // taken. For the two failures the logged path is the packaged one, the last place looked in.
    const std::vector<Case> cases{
        {"pics/both.png", false, 7, 2, ""},
        {"pics/packaged.png", true, 4, 6, ""},
        {"pics/junk.png", false, 0, 0, ":" + streaming + "/pics/junk.png"},
        {"pics/none.png", false, 0, 0, ":" + streaming + "/pics/none.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.res);
        // Each case must see its own lines only, or the error of an earlier case could satisfy or
        // break a later check.
        log.Clear();
        eng::RawImage& raw = Raw(c.res);
        ASSERT_NE(raw.rectTransform(), nullptr);
        // 10 by 10 matches none of the pictures, so a size that was left alone can be told from
        // one set to the picture's.
        raw.rectTransform()->SetSizeDelta({10, 10});
        int called = 0;
        // The call makes a routine that the runner carries forward frame by frame. It holds a
        // reference to the counter of this iteration, so it has to be finished before the
        // iteration ends.
        h.GetEngine().Get<eng::RoutineRunner>().Start(
            ComponentExtension::SetTextureFromGameData(raw, c.res, c.nativeSize, [&] { ++called; }), &raw, raw.Life());
        h.RunFrames(3);
        // A failure leaves the component without a texture and does not run the callback. Code
        // that waits for the callback gets no word of it, just the error line.
        if (c.width == 0) {
            EXPECT_EQ(raw.texture(), nullptr);
            EXPECT_EQ(called, 0);
            EXPECT_TRUE(log.Contains(c.logged));
            continue;
        }
        ASSERT_NE(raw.texture(), nullptr);
        EXPECT_EQ(raw.texture()->width, c.width);
        EXPECT_EQ(raw.texture()->height, c.height);
        EXPECT_TRUE(raw.texture()->HasPixels());
        EXPECT_EQ(called, 1);
        const eng::Vector2 size = raw.rectTransform()->sizeDelta();
        // With nativeSize, packaged.png turns 10 by 10 into 4 by 6; without it, both.png keeps 10
        // by 10 although the picture is 7 by 2.
        EXPECT_EQ(size, c.nativeSize ? (eng::Vector2{float(c.width), float(c.height)}) : (eng::Vector2{10, 10}));
        EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    }
    EXPECT_EQ(ComponentExtension::CachedCount(), 0u) << "these pictures are not cached";
}

TEST_F(ComponentExtensionTest, SetAlphaChangesOnlyAlpha) {
    eng::RawImage& raw = Raw("raw");
    // Three different colour values, so a channel that was swapped or overwritten would show.
    raw.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ComponentExtension::SetAlpha(raw, 0.25f);
    EXPECT_FLOAT_EQ(raw.color().r, 0.2f);
    EXPECT_FLOAT_EQ(raw.color().g, 0.4f);
    EXPECT_FLOAT_EQ(raw.color().b, 0.6f);
    EXPECT_FLOAT_EQ(raw.color().a, 0.25f);
}

}  // namespace
}  // namespace wendle
