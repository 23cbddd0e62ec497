// The texture helpers: a raw image loads the new name's texture after a change and nothing for
// the same name; a local texture is referenced in the cache while its widget is shown.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/codec/Picture.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "support/EngineHarness.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/framework/images/RawImageRefHelper.h"

namespace wendle::test {
namespace {

// Gives the PNG bytes of a solid picture with every byte 0xff, four bytes per pixel, so a 20 x 10
// picture starts as 800 bytes. A failed encoding gives an empty string.
std::string Png(int w, int hgt) {
    eng::codec::Picture p;
    p.width = w;
    p.height = hgt;
    p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(hgt) * 4, 0xff);
    auto png = eng::codec::EncodePng(p);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

constexpr const char* kRoot = "Assets/ArtResources/Textures/Icons/Common/";

class RawImageRefHelperTest : public ::testing::Test {
protected:
    // Serves both pictures from an in-memory package and installs the asset loader before a widget
    // exists. The two pictures differ in width (20 and 8), so a test can tell from the shown
    // texture which name was loaded.
    RawImageRefHelperTest() {
        auto p = std::make_unique<CountingPackage>(
            "DefaultPackage", std::map<std::string, std::string>{{std::string(kRoot) + "a.png", Png(20, 10)},
                                                                 {std::string(kRoot) + "b.png", Png(8, 8)}});
        // The plain pointer is taken before the move below hands the package over; the fixture
        // keeps it just to ask for read counts.
        pkg = p.get();
        h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(p));
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        obj = eng::SceneObject::Create("Picture");
        img = obj->AddComponent<eng::RawImage>();
    }
    // Counts how often the package was read for a short name. The folder prefix must match the
    // keys given to the package in the constructor.
    int Reads(const char* name) { return pkg->Reads(std::string(kRoot) + name); }

    // Declared first, so the engine exists before the members below and is destroyed after them.
    eng::test::EngineHarness h;
    CountingPackage* pkg = nullptr;
    CObjectManager objs;
    eng::SceneObject* obj = nullptr;
    eng::RawImage* img = nullptr;
};

TEST_F(RawImageRefHelperTest, ARawImageLoadsTheNewNameAndNothingForTheSameName) {
    RawImageRefHelperExt::SetTextureDynamic(img, "a.png", true);
    ASSERT_TRUE(h.RunUntil([&] { return img->texture() != nullptr; }, 20));
    EXPECT_EQ(img->texture()->width, 20);
    RawImageRefHelperExt::SetTextureDynamic(img, "a.png", true);
    // Leaves time for a wrong second load to reach the package, so that the read count below would
    // show it.
    h.RunFor(0.2);
    EXPECT_EQ(Reads("a.png"), 1) << "the same name does nothing";
    RawImageRefHelperExt::SetTextureDynamic(img, "b.png", true);
    // Waiting for a non-null texture is not enough here, since the picture of "a.png" may still be
    // shown; width 8 belongs to "b.png" alone.
    ASSERT_TRUE(h.RunUntil([&] { return img->texture() && img->texture()->width == 8; }, 20));
    EXPECT_EQ(Reads("b.png"), 1);
    EXPECT_TRUE(RawImageRefHelperExt::CheckTextureDynamic(img));
    obj->SetActive(false);
    EXPECT_EQ(img->texture(), nullptr) << "hidden: no texture held";
}

TEST_F(RawImageRefHelperTest, ALocalTextureIsReferencedWhileShown) {
    auto png = Png(6, 3);
    // The file goes under the localized data folder, while the helper and the cache both use the
    // path relative to it.
    ASSERT_TRUE(eng::Files::WriteAtomic(ResUtility::LocalizedDataPath() + "NotVer/l.png", png));
    auto* helper = obj->AddComponent<UIAtlasLocalTextureRefHelper>();
    helper->ResPath("NotVer/l.png");
    ASSERT_NE(helper->Res(), nullptr);
    UIAtlasManager& atlas = *UIAtlasManager::Instance();
    // One shown widget holds one reference. Hiding must give it back and showing must take it
    // again, so the count runs 1, 0, 1.
    EXPECT_EQ(atlas.CachedLocalPictures.at("NotVer/l.png").RefCnt, 1);
    obj->SetActive(false);
    // The entry stays in the cache at count 0; `at` would throw if hiding had erased it.
    EXPECT_EQ(atlas.CachedLocalPictures.at("NotVer/l.png").RefCnt, 0);
    obj->SetActive(true);
    EXPECT_EQ(atlas.CachedLocalPictures.at("NotVer/l.png").RefCnt, 1);
    // Changing the path while shown releases the old file even though the new one cannot be
    // loaded.
    helper->ResPath("NotVer/missing.png");
    EXPECT_EQ(helper->Res(), nullptr);
    EXPECT_EQ(atlas.CachedLocalPictures.at("NotVer/l.png").RefCnt, 0) << "the old path was released";
    // Hiding with a failed path must not release anything a second time; the single entry left is
    // that of "NotVer/l.png".
    obj->SetActive(false);
    EXPECT_EQ(atlas.CachedLocalPictures.size(), 1u) << "the missing file took no entry and no reference";
}

}  // namespace
}  // namespace wendle::test
