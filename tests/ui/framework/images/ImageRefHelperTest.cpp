// The image helper: pictures are requested only while the widget is shown, the same name applies
// the loaded picture again, the newest name wins, hiding releases and showing reloads, and a
// missing picture leaves the image transparent with its callback run.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/assets/AssetSystem.h"
#include "engine/codec/Picture.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/EngineHarness.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

// The tests serve small generated PNGs from a package that counts reads, so they can tell a fresh
// request from a picture applied again. A picture is set through the extension calls, which work
// with a helper component on the widget's object; frames are then stepped until the sprite or the
// callback count changes. Switching the object off and on drives release and reload, and the read
// counts, sprite names and widths show which picture was loaded and from where. Loading needs
// frames, whereas release and reuse are checked straight after the call.
std::string Png(int w, int hgt) {
    eng::codec::Picture p;
    p.width = w;
    p.height = hgt;
    // Four bytes a pixel, all at full value, give opaque white; a 20 by 10 picture takes 800
    // bytes.
    p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(hgt) * 4, 0xff);
    auto png = eng::codec::EncodePng(p);
    // A failed encoding gives an empty string, not an error here.
    return png ? std::string(png->begin(), png->end()) : std::string();
}

constexpr const char* kRoot = "Assets/ArtResources/Textures/Icons/Common/";
// Both folders hold an "a.png", 20 wide in the first and 4 wide here, so the sprite's width tells
// which folder it came from.
constexpr const char* kOtherRoot = "Assets/ArtResources/Textures/Atlas/Map/";

class ImageRefHelperTest : public ::testing::Test {
protected:
    ImageRefHelperTest() {
        auto p = std::make_unique<CountingPackage>(
            "DefaultPackage", std::map<std::string, std::string>{{std::string(kRoot) + "a.png", Png(20, 10)},
                                                                 {std::string(kRoot) + "b.png", Png(8, 8)},
                                                                 {std::string(kOtherRoot) + "a.png", Png(4, 4)}});
        // The raw pointer is taken before the move, since the asset system owns the package from
        // then on; it is kept to read the counts.
        pkg = p.get();
        h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(p));
        // Pictures load through this global loader, so it is set before a test can request one.
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        obj = eng::SceneObject::Create("Icon");
        img = obj->AddComponent<eng::Image>();
    }
    // Counts reads in the first folder only; reads of the other folder are asked of the package
    // directly.
    int Reads(const char* name) { return pkg->Reads(std::string(kRoot) + name); }
    bool Until(const std::function<bool()>& pred) { return h.RunUntil(pred, 20); }
    void Set(const char* name) {
        // An empty folder argument resolves to the first folder. The alpha of 0.5 differs from
        // both opaque and transparent, so a test can see that it was applied, and the callback
        // counts completions.
        ImageRefHelperExt::SetSpriteDynamic(img, name, {}, true, 0.5f, [this] { ++done; });
    }
    ImageRefHelper* Helper() { return obj->GetComponent<ImageRefHelper>(); }

    eng::test::EngineHarness h;
    CountingPackage* pkg = nullptr;
    CObjectManager objs;
    eng::SceneObject* obj = nullptr;
    eng::Image* img = nullptr;
    int done = 0;
};

TEST_F(ImageRefHelperTest, AHiddenImageRequestsItsPictureOnlyWhenShown) {
    obj->SetActive(false);
    Set("a.png");
    // Gives a request wrongly made while hidden the time to reach the package and be counted.
    h.RunFor(0.5);
    EXPECT_EQ(Reads("a.png"), 0);
    EXPECT_EQ(img->sprite(), nullptr);
    obj->SetActive(true);
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    EXPECT_EQ(Reads("a.png"), 1);
    EXPECT_FLOAT_EQ(img->color().a, 0.5f);
    EXPECT_EQ((std::pair{img->sprite()->rect.width, img->sprite()->rect.height}), (std::pair{20.0f, 10.0f}));
    // A pivot of 0.5 on both axes puts the sprite's origin at its centre.
    EXPECT_EQ((std::pair{img->sprite()->pivot.x, img->sprite()->pivot.y}), (std::pair{0.5f, 0.5f}));
    EXPECT_EQ(done, 1);
}

TEST_F(ImageRefHelperTest, TheSameNameAppliesTheLoadedPictureAgainWithoutARequest) {
    Set("a.png");
    ASSERT_TRUE(Until([&] { return done == 1; }));
    // Holding the sprite lets the later comparison prove that it is the same object, not an equal
    // picture loaded again.
    const eng::SpritePtr first = img->sprite();
    Set("a.png");
    // No frame has run since the second Set, so the picture and its callback were applied inside
    // the call.
    EXPECT_EQ(done, 2) << "applied again at once";
    EXPECT_EQ(img->sprite(), first);
    EXPECT_FLOAT_EQ(img->color().a, 0.5f);
    h.RunFor(0.2);
    EXPECT_EQ(Reads("a.png"), 1);
    EXPECT_TRUE(ImageRefHelperExt::CheckSpriteDynamic(img));
}

TEST_F(ImageRefHelperTest, ANameChangedWhileLoadingAppliesOnlyTheNewerPicture) {
    Set("a.png");
    // Set before any frame runs, so the request for "a.png" is still pending when the name
    // changes.
    Set("b.png");
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    // Leaves time for a late result of the first request, which must neither replace the sprite
    // nor run its callback.
    h.RunFor(0.2);
    EXPECT_EQ(img->sprite()->name, "b.png");
    EXPECT_EQ(done, 1) << "the abandoned request applies nothing";
}

TEST_F(ImageRefHelperTest, HidingReleasesThePictureAndShowingReloadsIt) {
    Set("a.png");
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    ImageRefHelper* helper = Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->HoldsHandle());
    // The handle, the helper's picture and the image's sprite must all be gone at once, with no
    // frame in between.
    obj->SetActive(false);
    EXPECT_FALSE(helper->HoldsHandle()) << "a hidden widget holds no picture";
    EXPECT_EQ(helper->Res(), nullptr);
    EXPECT_EQ(img->sprite(), nullptr);
    obj->SetActive(true);
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    EXPECT_EQ(img->sprite()->name, "a.png");
    EXPECT_TRUE(helper->HoldsHandle());
}

// A folder changed while the picture shows keeps the shown picture, and the next showing loads the name from the new
// folder; showing again with nothing changed loads from the same one.
TEST_F(ImageRefHelperTest, AFolderChangedWhileShownTakesEffectAtTheNextShowing) {
    Set("a.png");
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    // Same name, new folder: the folder is remembered for later, but the matching name means that
    // no new load starts now.
    ImageRefHelperExt::SetSpriteDynamic(img, "a.png", kOtherRoot, true, 0.5f, [this] { ++done; });
    EXPECT_EQ(img->sprite()->rect.width, 20.0f) << "the same name keeps the shown picture";
    obj->SetActive(false);
    obj->SetActive(true);
    // Waiting for any sprite is enough here, because hiding cleared the old one; the next sprite
    // must come from the new load.
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    EXPECT_EQ(img->sprite()->rect.width, 4.0f);
    EXPECT_EQ(pkg->Reads(std::string(kOtherRoot) + "a.png"), 1);
    // A second round without another Set shows that the new folder stays in force. Its count rises
    // to 2 because a released picture is read again, while the first folder stays at 1.
    obj->SetActive(false);
    obj->SetActive(true);
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    EXPECT_EQ(pkg->Reads(std::string(kOtherRoot) + "a.png"), 2);
    EXPECT_EQ(Reads("a.png"), 1);
}

// A helper told to keep its picture while hidden (a pooled widget's) shows the same picture again without asking the
// packages; turned off while hidden, it lets the picture go as any hidden helper does.
TEST_F(ImageRefHelperTest, APictureKeptWhileHiddenShowsAgainWithoutARequest) {
    // Called before any picture is named, so the setting must carry over to the later Set.
    ImageRefHelperExt::KeepSpriteWhileHidden(img);
    Set("a.png");
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    ImageRefHelper* helper = Helper();
    ASSERT_NE(helper, nullptr);
    const eng::SpritePtr shown = img->sprite();
    obj->SetActive(false);
    EXPECT_TRUE(helper->HoldsHandle());
    // The helper itself still holds the picture while hidden, which is what lets the next showing
    // skip the load.
    EXPECT_EQ(helper->Res(), shown);
    obj->SetActive(true);
    EXPECT_EQ(img->sprite(), shown) << "shown again at once";
    // Setting the same name runs the callback again, but showing again does not: the first load
    // makes done 1 and this call makes it 2.
    Set("a.png");
    EXPECT_EQ(img->sprite(), shown);
    EXPECT_FLOAT_EQ(img->color().a, 0.5f);
    h.RunFor(0.2);
    EXPECT_EQ(Reads("a.png"), 1);
    EXPECT_EQ(done, 2) << "the first load and the same name set again";

    obj->SetActive(false);
    // Turning the setting off while already hidden releases at once, without waiting for the next
    // hide. The next showing then has to read the file again, for a count of 2.
    helper->KeepWhileHidden(false);
    EXPECT_FALSE(helper->HoldsHandle());
    EXPECT_EQ(helper->Res(), nullptr);
    obj->SetActive(true);
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    EXPECT_EQ(Reads("a.png"), 2);
}

// A kept picture whose name or folder changes is not shown again: a name set while hidden lets the kept picture go
// and loads at the next showing, and a folder set while shown loads from the new folder at the next showing.
TEST_F(ImageRefHelperTest, AKeptPictureWhoseNameOrFolderChangedLoadsAtTheNextShowing) {
    ImageRefHelperExt::KeepSpriteWhileHidden(img);
    Set("a.png");
    ASSERT_TRUE(Until([&] { return img->sprite() != nullptr; }));
    ImageRefHelper* helper = Helper();
    ASSERT_NE(helper, nullptr);
    obj->SetActive(false);
    // A new name makes the kept picture stale, so it is dropped although keeping is on, and the
    // new one waits for the next showing.
    Set("b.png");
    h.RunFor(0.2);
    EXPECT_FALSE(helper->HoldsHandle()) << "the old picture is let go";
    EXPECT_EQ(Reads("b.png"), 0) << "nothing loads while hidden";
    obj->SetActive(true);
    // The name is checked as well as the pointer, so a leftover sprite of the old picture cannot
    // end the wait.
    ASSERT_TRUE(Until([&] { return img->sprite() && img->sprite()->name == "b.png"; }));
    EXPECT_EQ(Reads("b.png"), 1);

    // Returns to the first folder's "a.png", 20 wide, as the starting point for the folder change
    // below.
    Set("a.png");
    ASSERT_TRUE(Until([&] { return img->sprite() && img->sprite()->name == "a.png"; }));
    ImageRefHelperExt::SetSpriteDynamic(img, "a.png", kOtherRoot, true, 0.5f, [this] { ++done; });
    EXPECT_EQ(img->sprite()->rect.width, 20.0f) << "the same name keeps the shown picture";
    obj->SetActive(false);
    obj->SetActive(true);
    // Waits for the width of 4, since with keeping on a non-null sprite could still be the old
    // picture.
    ASSERT_TRUE(Until([&] { return img->sprite() && img->sprite()->rect.width == 4.0f; }));
    EXPECT_EQ(pkg->Reads(std::string(kOtherRoot) + "a.png"), 1) << "asked of the new folder";
}

TEST_F(ImageRefHelperTest, AMissingPictureLeavesTheImageTransparentAndStillCallsBack) {
    Set("none.png");
    // The callback is the signal to wait for, since the sprite stays null both before and after
    // the failed load.
    ASSERT_TRUE(Until([&] { return done == 1; }));
    EXPECT_EQ(img->sprite(), nullptr);
    // The requested 0.5 is not applied without a picture; alpha 0 keeps an image with no sprite
    // from drawing as a plain rectangle.
    EXPECT_FLOAT_EQ(img->color().a, 0.0f);
    EXPECT_FALSE(ImageRefHelperExt::CheckSpriteDynamic(img));
    // A null image is accepted and gives the same answer as an image without a picture.
    EXPECT_FALSE(ImageRefHelperExt::CheckSpriteDynamic(nullptr));
}

TEST_F(ImageRefHelperTest, AWorldSpriteTakesItsPictureThroughItsOwnHelper) {
    eng::SceneObject* world = eng::SceneObject::Create("World");
    auto* render = world->AddComponent<eng::SpriteRenderer>();
    // The renderer stands on its own object, so its helper is separate from the image's. No alpha
    // or callback is passed, so the wait below watches the sprite.
    ImageRefHelperExt::SetSpriteDynamic(render, "b.png", {}, false);
    ASSERT_TRUE(Until([&] { return render->sprite != nullptr; }));
    EXPECT_EQ(render->sprite->name, "b.png");
    world->SetActive(false);
    // A world sprite follows the same rule as an image: switching its object off clears the
    // picture within the call.
    EXPECT_EQ(render->sprite, nullptr) << "hidden: released";
}

}  // namespace
}  // namespace wendle::test
