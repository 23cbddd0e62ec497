// Render textures: their size and format, and a surface that stays live until released once.
#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/gfx/RenderTexture.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

TEST(RenderTextureTest, TakesItsSizeDepthAndFormatAndCountsAsLiveUntilReleased) {
    test::EngineHarness h;
    const int64_t before = RenderTexture::LiveCount();
    RenderTexturePtr a = RenderTexture::Create(800, 450, 24);
    RenderTexturePtr b = RenderTexture::Create(0, -3, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(a->width, 800);
    EXPECT_EQ(a->height, 450);
    EXPECT_EQ(a->depth, 24);
    EXPECT_EQ(a->format, RenderTextureFormat::Default);
    EXPECT_EQ(b->width, 1);
    EXPECT_EQ(b->height, 1);
    EXPECT_EQ(b->format, RenderTextureFormat::ARGB32);
    EXPECT_EQ(RenderTexture::LiveCount(), before + 2);

    a->Release();
    a->Release();  // the second release frees nothing more
    EXPECT_FALSE(a->IsCreated());
    EXPECT_EQ(a->ReleaseCalls(), 2);
    EXPECT_EQ(RenderTexture::LiveCount(), before + 1);

    // Dropping the last reference is no release: the surface is still counted.
    b.reset();
    EXPECT_EQ(RenderTexture::LiveCount(), before + 1);
}

TEST(RenderTextureTest, OneMadeBeforeAResetOfTheGlobalStateLeavesTheNewCountAlone) {
    test::EngineHarness h;
    RenderTexturePtr old = RenderTexture::Create(4, 4, 0);
    ResetGlobalState();
    EXPECT_EQ(RenderTexture::LiveCount(), 0);
    old->Release();
    EXPECT_EQ(RenderTexture::LiveCount(), 0);
}

}  // namespace
}  // namespace eng
