// The local picture cache: references of textures and sprites of one file, the sprite's size and
// pivot, the clearing of unreferenced entries, and files that give no picture.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/codec/Picture.h"
#include "support/EngineHarness.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/framework/images/UIAtlasManager.h"

namespace wendle::test {
namespace {

class UIAtlasManagerTest : public ::testing::Test {
protected:
    /// Writes a `w` x `h` PNG under the localized data folder; its path relative to that folder.
    std::string WritePng(const std::string& name, int w, int hgt) {
        // Fills a picture with one value for all four channels and encodes it; the name comes back
        // unchanged, so that a test can use it both to load the file and as its key in the cache
        // maps.
        eng::codec::Picture p;
        p.width = w;
        p.height = hgt;
        p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(hgt) * 4, 0x7f);
        auto png = eng::codec::EncodePng(p);
        EXPECT_TRUE(png);
        Write(name, std::string(png->begin(), png->end()));
        return name;
    }
    // Takes raw bytes, so tests can also store files that are no picture. The name is relative to
    // the localized data folder, as in the manager's own calls.
    void Write(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(eng::Files::WriteAtomic(ResUtility::LocalizedDataPath() + name, bytes));
    }

    eng::test::EngineHarness h;
    // Bound to the manager's single instance after the harness above is constructed, since members
    // are initialized in the order they are declared.
    UIAtlasManager& mgr = *UIAtlasManager::Instance();
    // The holder passed to each load. A load without one gives null and leaves the count alone.
    IAtlasRef ref;
};

TEST_F(UIAtlasManagerTest, ATextureAndASpriteOfOneFileCountTwoOnTheTexture) {
    const std::string path = WritePng("NotVer/a.png", 200, 100);
    const eng::TexturePtr tex = mgr.LoadLocalTexture(path, &ref);
    ASSERT_NE(tex, nullptr);
    const eng::SpritePtr sp = mgr.LoadLocalSprite(path, &ref);
    ASSERT_NE(sp, nullptr);
    // One reference comes from the texture load and one from the sprite, which holds its texture.
    // The sprite entry has its own count of 1.
    EXPECT_EQ(mgr.CachedLocalPictures.at(path).RefCnt, 2);
    EXPECT_EQ(mgr.CachedLocalSprites.at(path).RefCnt, 1);
    EXPECT_EQ(sp->texture, tex) << "the sprite is cut from the cached texture";
    EXPECT_EQ((std::pair{tex->width, tex->height}), (std::pair{200, 100}));
    // The sprite covers the whole 200 x 100 picture, and its pivot is the middle, given as a
    // fraction of the size.
    EXPECT_EQ((std::pair{sp->rect.width, sp->rect.height}), (std::pair{200.0f, 100.0f}));
    EXPECT_EQ((std::pair{sp->pivot.x, sp->pivot.y}), (std::pair{0.5f, 0.5f}));
    EXPECT_EQ(mgr.LoadLocalTexture(path, nullptr), nullptr) << "no reference holder, no picture";
    EXPECT_EQ(mgr.CachedLocalPictures.at(path).RefCnt, 2);
}

TEST_F(UIAtlasManagerTest, ATextureHoldsTheFilesRowsBottomFirst) {
    // Three rows of 2 pixels, each row its own grey: the texture's first row is the file's last.
    eng::codec::Picture p;
    p.width = 2;
    p.height = 3;
    // Rows are appended in file order, top first: 10, 120, 230. Each row adds two opaque pixels of
    // four bytes, which makes 24 bytes in all.
    for (uint8_t grey : {10, 120, 230}) {
        for (int i = 0; i < p.width; ++i) {
            p.pixels.insert(p.pixels.end(), {grey, grey, grey, 255});
        }
    }
    auto png = eng::codec::EncodePng(p);
    ASSERT_TRUE(png);
    Write("NotVer/rows.png", std::string(png->begin(), png->end()));
    const eng::TexturePtr tex = mgr.LoadLocalTexture("NotVer/rows.png", &ref);
    ASSERT_NE(tex, nullptr);
    // Whole rows swap places while the bytes inside a pixel keep their order: grey 230, the file's
    // last row, comes first and grey 10 last.
    const std::vector<uint8_t> bottomFirst = {230, 230, 230, 255, 230, 230, 230, 255, 120, 120, 120, 255,
                                              120, 120, 120, 255, 10,  10,  10,  255, 10,  10,  10,  255};
    EXPECT_EQ(std::vector<uint8_t>(tex->pixels.begin(), tex->pixels.end()), bottomFirst);
}

TEST_F(UIAtlasManagerTest, ClearingFreesOnlyUnreferencedEntriesASpriteAndThenItsTexture) {
    // Two files, so that one is reached through a sprite and the other as a plain texture; the
    // pair shows that clearing one leaves the other alone.
    const std::string a = WritePng("NotVer/a.png", 4, 4);
    const std::string b = WritePng("NotVer/b.png", 4, 4);
    (void)mgr.LoadLocalSprite(a, &ref);
    (void)mgr.LoadLocalTexture(b, &ref);
    // Nothing may go yet. The sprite of `a` holds one reference on the texture of `a`, and `b` is
    // held directly, which leaves one sprite and two pictures.
    mgr.ForceClearLocalObj();
    EXPECT_EQ(mgr.CachedLocalSprites.size(), 1u) << "still referenced";
    EXPECT_EQ(mgr.CachedLocalPictures.size(), 2u);

    // Releasing the sprite makes its entry free to be cleared but does not remove it, as the `at`
    // below shows.
    mgr.UnloadLocalSprite(a);
    mgr.UnloadLocalSprite(a);  // unmatched: ignored, the count stays at 0
    EXPECT_EQ(mgr.CachedLocalSprites.at(a).RefCnt, 0);
    // Sprites have to be cleared before textures: dropping the sprite of `a` gives up the last
    // reference on its texture, which can then go in the same pass. The other order would leave
    // that texture cached until the next call.
    mgr.ForceClearLocalObj();
    EXPECT_TRUE(mgr.CachedLocalSprites.empty());
    EXPECT_FALSE(mgr.CachedLocalPictures.contains(a)) << "the sprite's texture goes in the same call";
    EXPECT_TRUE(mgr.CachedLocalPictures.contains(b));

    mgr.UnloadLocalTexture(b);
    // The second release has no load to match. A count below 0 would make a later load look
    // unreferenced, so it has to stop at 0.
    mgr.UnloadLocalTexture(b);
    EXPECT_EQ(mgr.CachedLocalPictures.at(b).RefCnt, 0) << "never below 0";
    // The texture of `b` is at count 0 here, the one entry left in either map.
    mgr.UnLoadAll();
    EXPECT_TRUE(mgr.CachedLocalPictures.empty());
}

TEST_F(UIAtlasManagerTest, MissingEmptyOrUndecodableFilesGiveNoPictureAndTakeNoReference) {
    Write("NotVer/empty.png", "");
    Write("NotVer/text.png", "not a picture");
    // Three ways to fail: no file, a file of zero bytes, and bytes that do not decode. Texture and
    // sprite loads both answer with null.
    for (const char* path : {"NotVer/none.png", "NotVer/empty.png", "NotVer/text.png"}) {
        EXPECT_EQ(mgr.LoadLocalTexture(path, &ref), nullptr) << path;
        EXPECT_EQ(mgr.LoadLocalSprite(path, &ref), nullptr) << path;
    }
    // A failed load must not leave an entry with a null picture behind, for later loads of the
    // path to find.
    EXPECT_TRUE(mgr.CachedLocalPictures.empty());
    EXPECT_TRUE(mgr.CachedLocalSprites.empty());
}

}  // namespace
}  // namespace wendle::test
