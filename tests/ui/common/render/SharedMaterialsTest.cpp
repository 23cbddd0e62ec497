// The shared material caches: one sprite material per texture and shader, and keyed copies of
// a material with their clean-up.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "support/EngineHarness.h"
#include "ui/common/render/SharedMaterialMapper.h"
#include "ui/common/render/SharedSpriteMaterial.h"

namespace wendle {
namespace {

// Fixture for tests of static caches. The exact size checks below count on those caches being
// empty when a test starts, so an entry left by an earlier test would break them.
class SharedMaterialsTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the two shader members that ask the engine for
    // their values, and destroyed after them.
    eng::test::EngineHarness h_;
    std::shared_ptr<eng::Shader> sprite_ = eng::Shader::Find("Sprites/Default");
    std::shared_ptr<eng::Shader> clip_ = eng::UiAssets::Current()->RegisterShader("Sprites/ClipArea");
};

TEST_F(SharedMaterialsTest, OneSpriteMaterialPerTextureAndShader) {
    const eng::TexturePtr tex = eng::Texture::Create(4, 4, "atlas");
    const eng::MaterialPtr a = SharedSpriteMaterial::GetMaterial(tex, sprite_);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shader, sprite_);
    EXPECT_EQ(a->mainTexture, tex);
    EXPECT_EQ(SharedSpriteMaterial::GetMaterial(tex, sprite_), a);
    const eng::MaterialPtr b = SharedSpriteMaterial::GetMaterial(tex, clip_);
    ASSERT_TRUE(b);
    EXPECT_NE(b, a) << "another shader gives a second material";
    // The texture object itself is the key, not its name or size. This request adds a third entry
    // although nothing here keeps the texture.
    EXPECT_NE(SharedSpriteMaterial::GetMaterial(eng::Texture::Create(4, 4, "atlas"), sprite_), a)
        << "another texture object of the same name is another key";
    EXPECT_EQ(SharedSpriteMaterial::GetMaterial(nullptr, sprite_), nullptr);
    EXPECT_EQ(SharedSpriteMaterial::GetMaterial(tex, nullptr), nullptr);
    // The three entries are tex with sprite_, tex with clip_, and the second atlas texture with
    // sprite_. Repeated requests and the two null requests add none.
    EXPECT_EQ(SharedSpriteMaterial::_matDict().size(), 3u);
}

TEST_F(SharedMaterialsTest, ADestroyedSpriteMaterialIsReplacedOnTheNextRequest) {
    const eng::TexturePtr tex = eng::Texture::Create(4, 4);
    const eng::MaterialPtr first = SharedSpriteMaterial::GetMaterial(tex, sprite_);
    // The local pointer still holds the destroyed object, so its address cannot be reused and the
    // inequality below really shows a new material.
    eng::DestroyImmediate(first);
    const eng::MaterialPtr second = SharedSpriteMaterial::GetMaterial(tex, sprite_);
    ASSERT_TRUE(eng::Alive(second));
    EXPECT_NE(second, first);
    EXPECT_EQ(SharedSpriteMaterial::GetMaterial(tex, sprite_), second);
    EXPECT_EQ(SharedSpriteMaterial::_matDict().size(), 1u) << "stored in the dead one's place";

    SharedSpriteMaterial::Clear();
    EXPECT_FALSE(eng::Alive(second)) << "destroyed at once";
    EXPECT_TRUE(SharedSpriteMaterial::_matDict().empty());
}

TEST_F(SharedMaterialsTest, KeyedCopiesAreMadeOnceAndFound) {
    const eng::MaterialPtr org = eng::Material::Create(sprite_, "org");
    // Set before the copy is made, so reading 3 back from the copy shows that property values are
    // carried over.
    org->SetFloat("_Brightness", 3);
    eng::MaterialPtr mat;
    // True means a copy was made by this call. False covers both a copy that was found and a
    // refused request, so callers have to look at the out value to tell these apart.
    ASSERT_TRUE(SharedMaterialMapper::GetOrCreateMat(org, "grey", mat));
    ASSERT_TRUE(mat);
    EXPECT_NE(mat, org);
    EXPECT_TRUE(mat->NeverSaved());
    EXPECT_EQ(mat->GetFloat("_Brightness"), 3) << "a copy of the source";
    eng::MaterialPtr again;
    EXPECT_FALSE(SharedMaterialMapper::GetOrCreateMat(org, "grey", again));
    EXPECT_EQ(again, mat);
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "grey"), mat);
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "other"), nullptr);
    EXPECT_EQ(SharedMaterialMapper::_createMaterials().size(), 1u);

    struct Case {
        const char* what;
        eng::MaterialPtr org;
        const char* key;
    };
    const eng::MaterialPtr dead = eng::Material::Create(sprite_);
    eng::DestroyImmediate(dead);
    for (const Case& c :
         {Case{"no source", nullptr, "grey"}, Case{"no key", org, ""}, Case{"a dead source", dead, "k"}}) {
        // Starts as a live material so that the null check below can only pass if the call itself
        // resets it.
        eng::MaterialPtr out = org;
        EXPECT_FALSE(SharedMaterialMapper::GetOrCreateMat(c.org, c.key, out)) << c.what;
        EXPECT_EQ(out, nullptr) << c.what << ": the out value is cleared first";
        EXPECT_EQ(SharedMaterialMapper::GetMat(c.org, c.key), nullptr) << c.what;
    }
}

TEST_F(SharedMaterialsTest, ClearDestroysOnlyTheCopiesTheMapperMade) {
    const eng::MaterialPtr org = eng::Material::Create(sprite_);
    eng::MaterialPtr made;
    SharedMaterialMapper::GetOrCreateMat(org, "made", made);
    const eng::MaterialPtr added = eng::Material::Create(clip_);
    // AddMat files a material under the same kind of key, but ownership stays with the caller.
    // That is why Clear treats the two entries differently.
    SharedMaterialMapper::AddMat(org, "added", added);
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "added"), added);
    SharedMaterialMapper::AddMat(nullptr, "x", added);  // ignored
    SharedMaterialMapper::AddMat(org, "", added);       // ignored
    // The list of made materials is what Clear may destroy. A caller's material in it would be
    // destroyed while still in use elsewhere.
    EXPECT_EQ(SharedMaterialMapper::_createMaterials().size(), 1u) << "added materials are not listed as made";

    SharedMaterialMapper::Clear();
    EXPECT_FALSE(eng::Alive(made));
    EXPECT_TRUE(eng::Alive(added)) << "only the entry is forgotten";
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "made"), nullptr);
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "added"), nullptr);
    EXPECT_TRUE(SharedMaterialMapper::_matDict().empty());
    EXPECT_TRUE(SharedMaterialMapper::_createMaterials().empty());
}

TEST_F(SharedMaterialsTest, StoredMaterialsThatWereDestroyedReadAsNone) {
    const eng::MaterialPtr org = eng::Material::Create(sprite_);
    eng::MaterialPtr made;
    SharedMaterialMapper::GetOrCreateMat(org, "k", made);
    eng::DestroyImmediate(made);
    EXPECT_EQ(SharedMaterialMapper::GetMat(org, "k"), nullptr);
    eng::MaterialPtr out;
    // Unlike the sprite material cache, the mapper does not replace a destroyed copy: the request
    // makes nothing and hands back null.
    EXPECT_FALSE(SharedMaterialMapper::GetOrCreateMat(org, "k", out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(SharedMaterialsTest, ANewMaterialNeverInheritsADeadOnesCopies) {
    eng::MaterialPtr made;
    {
        // The inner scope drops the last reference to the source, while made keeps the copy alive
        // outside it.
        const eng::MaterialPtr org = eng::Material::Create(sprite_);
        SharedMaterialMapper::GetOrCreateMat(org, "k", made);
    }  // the source is freed; a new one may take its address
    // Each round frees its material again, so twenty rounds give the allocator many chances to
    // hand out the old source's address. A lookup by bare address would then return the dead
    // source's copy.
    for (int i = 0; i < 20; ++i) {
        const eng::MaterialPtr fresh = eng::Material::Create(sprite_);
        EXPECT_EQ(SharedMaterialMapper::GetMat(fresh, "k"), nullptr);
    }
}

}  // namespace
}  // namespace wendle
