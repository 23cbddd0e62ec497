// The two blinkers: the alpha and the blend material of the UI blinker, the brightness and blend
// colour of the renderer blinker, their timed stops and removal, and the caller-run brightness task.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/ObjectBlinker.h"
#include "ui/common/widgets/UIBlinker.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {
namespace {

// Steps the two blinkers through fixed frames and compares the look after each frame with tables
// of expected values. The UI blinker works through a canvas group's alpha and a shared blend
// material, the renderer blinker through property blocks, so counts of live materials show what
// each one creates and gives back. Adding, removing and timed stops behave alike in both, and one
// test runs them through a table of adapters. DoBlink is separate: its caller starts the routine,
// stops it and then restores the look with DoStopBlink.
constexpr double kStep = 0.05;    // half an interval of 0.1
// A power of two is exact in binary, so 24 frames make exactly 3 s. Steps of 0.05 would gather
// rounding error and could move a stop by a frame.
constexpr double kTimed = 0.125;  // frames that add up to whole seconds exactly

class BlinkersTest : public WidgetTest {
protected:
    /// A UI subtree: a default-material image, an image with a material of its own, and an
    /// inactive default-material image.
    struct Tree {
        eng::SceneObject* root = nullptr;
        eng::Image* plain = nullptr;
        eng::Image* own = nullptr;
        eng::Image* hidden = nullptr;
        eng::MaterialPtr ownMaterial;
    };
    // Builds the three kinds of graphic that the material rules tell apart. The tree keeps a
    // reference to the custom material so that tests can check it is the very same object
    // afterwards.
    Tree MakeTree() {
        Tree t;
        t.root = &MakeRect("blink", nullptr, {100, 100})->GameObject();
        t.plain = MakeRect("plain", t.root, {10, 10})->GameObject().AddComponent<eng::Image>();
        t.own = MakeRect("own", t.root, {10, 10})->GameObject().AddComponent<eng::Image>();
        t.ownMaterial = eng::Material::Create(eng::UiAssets::Current()->RegisterShader("UI/Other"));
        t.own->SetMaterial(t.ownMaterial);
        eng::SceneObject* off = &MakeRect("off", t.root, {10, 10})->GameObject();
        // Switched off before the image is added, so this graphic has never been active when the
        // blinker looks for it.
        off->SetActive(false);
        t.hidden = off->AddComponent<eng::Image>();
        return t;
    }
    // Called only by tests that want the blend material; without this shader the UI blinker
    // changes nothing but the alpha.
    static void RegisterBlend() { eng::UiAssets::Current()->RegisterShader(eng::ShaderDeclarations::kColorBlend); }
    // Compares the shader's name, not the material, because each enabling of the blinker creates a
    // new material.
    static bool Blends(const eng::Graphic* g) {
        const eng::MaterialPtr m = g->material();
        return m && m->shader && m->shader->name == eng::ShaderDeclarations::kColorBlend;
    }
    // Needs a canvas group on the object; adding a UIBlinker brings one along.
    static float Alpha(const eng::SceneObject* o) { return o->GetComponent<eng::CanvasGroup>()->alpha(); }
};

// Alpha falls from 1 to 0.5 over one interval, stays at 0.5 through the next and then jumps back
// to 1. With interval 0.2, 0.05 s is a quarter of the fall: 1 - 0.5 / 4 = 0.875.
TEST_F(BlinkersTest, TheUiBlinkerFadesItsGroupOncePerTwoIntervals) {
    struct Case {
        const char* what;
        float interval;
        std::vector<float> alphas;  // at 0, 0.05, 0.1, ... s
    };
    const Case cases[] = {
        {"interval 0.1", 0.1f, {1, 0.75f, 0.5f, 0.5f, 1, 0.75f, 0.5f}},
        {"interval 0.2", 0.2f, {1, 0.875f, 0.75f, 0.625f, 0.5f, 0.5f, 0.5f, 0.5f, 1}},
        {"interval 0: the normal look", 0, {1, 1, 1}},
        {"negative interval: the normal look", -1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        eng::SceneObject* o = &MakeRect("blink", nullptr, {10, 10})->GameObject();
        // Kept inactive until Interval is set, so the blinker first becomes active with the case's
        // value instead of its default.
        o->SetActive(false);
        auto* b = o->AddComponent<UIBlinker>();
        ASSERT_NE(o->GetComponent<eng::CanvasGroup>(), nullptr) << "the group it needs comes with it";
        b->Interval = c.interval;
        o->SetActive(true);
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            // Index 0 is sampled before any frame, which checks the look right after activation.
            if (i > 0) {
                h.Frame(kStep);
            }
            EXPECT_NEAR(Alpha(o), c.alphas[i], 1e-5) << c.what << " at frame " << i;
        }
        eng::DestroyImmediate(o);
    }
}

TEST_F(BlinkersTest, TheUiBlinkerLendsOneBlendMaterialToDefaultMaterialGraphicsOnly) {
    RegisterBlend();
    const Tree t = MakeTree();
    // Taken after MakeTree, which creates a material of its own, so the difference counts the
    // blinker's material alone.
    const int64_t before = eng::Material::LiveCount();
    auto* b = t.root->AddComponent<UIBlinker>();
    EXPECT_TRUE(Blends(t.plain));
    EXPECT_TRUE(Blends(t.hidden)) << "inactive graphics are included";
    EXPECT_EQ(t.own->material(), t.ownMaterial) << "a material of its own stays";
    EXPECT_EQ(t.plain->material(), t.hidden->material()) << "one material for all";
    EXPECT_EQ(eng::Material::LiveCount(), before + 1);
    h.Frame(kStep);
    EXPECT_NEAR(Alpha(t.root), 0.75f, 1e-5);

    // Disabling has to undo everything: lent materials, alpha and the blend material itself. The
    // frame before it moved alpha to 0.75, so the return to 1 is a real change.
    b->SetEnabled(false);
    EXPECT_EQ(t.plain->material(), eng::Graphic::DefaultGraphicMaterial());
    EXPECT_EQ(t.hidden->material(), eng::Graphic::DefaultGraphicMaterial());
    EXPECT_EQ(t.own->material(), t.ownMaterial);
    EXPECT_FLOAT_EQ(Alpha(t.root), 1);
    EXPECT_EQ(eng::Material::LiveCount(), before) << "destroyed at once";

    b->SetEnabled(true);
    EXPECT_EQ(eng::Material::LiveCount(), before + 1) << "a new one per enabling";
    EXPECT_TRUE(Blends(t.plain));
    // The blinker lent this graphic its material, so both the next frame and the final restore
    // have to cope with its absence.
    eng::DestroyImmediate(&t.plain->GameObject());  // a graphic gone meanwhile is skipped
    h.Frame(kStep);
    // Removing the component while it is enabled must restore the look just as disabling does.
    eng::DestroyImmediate(b);
    EXPECT_EQ(t.hidden->material(), eng::Graphic::DefaultGraphicMaterial());
    EXPECT_EQ(eng::Material::LiveCount(), before);
}

TEST_F(BlinkersTest, WithoutTheBlendShaderOnlyTheAlphaBlinks) {
    const Tree t = MakeTree();
    const int64_t before = eng::Material::LiveCount();
    auto* b = t.root->AddComponent<UIBlinker>();
    EXPECT_EQ(eng::Material::LiveCount(), before);
    EXPECT_EQ(t.plain->material(), eng::Graphic::DefaultGraphicMaterial());
    // The check above would also pass if the default material had been assigned explicitly; this
    // one shows that no assignment took place.
    EXPECT_FALSE(t.plain->HasOwnMaterial()) << "nothing was set";
    // Two steps make 0.1 s, one default interval, so alpha is at its lowest, 0.5.
    h.Frame(kStep);
    h.Frame(kStep);
    EXPECT_NEAR(Alpha(t.root), 0.5f, 1e-5);
    b->SetEnabled(false);
    EXPECT_FALSE(t.plain->HasOwnMaterial());
    EXPECT_EQ(t.own->material(), t.ownMaterial);
    EXPECT_FLOAT_EQ(Alpha(t.root), 1);
}

// Brightness rises from 1 to 2 over one interval and falls back over the next, with no hold in
// between. At 0.05 s of interval 0.1 it is halfway, 1.5, and the blend alpha is 0.5.
TEST_F(BlinkersTest, TheRendererBlinkerPulsesBrightnessAndBlendAlpha) {
    struct Case {
        const char* what;
        float interval;
        std::vector<float> brightness;  // at 0, 0.05, 0.1, ... s; the blend alpha is brightness - 1
    };
    const Case cases[] = {
        {"interval 0.1", 0.1f, {1, 1.5f, 2, 1.5f, 1, 1.5f}},
        {"interval 0: the normal look", 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        eng::SceneObject* o = eng::SceneObject::Create("unit");
        auto* sprite = o->AddComponent<eng::SpriteRenderer>();
        // An unrelated value set beforehand shows that the blinker adds to an existing property
        // block instead of replacing it.
        eng::MaterialPropertyBlock seed;
        seed.SetFloat("_Other", 7);
        sprite->SetPropertyBlock(seed);
        eng::SceneObject* child = eng::SceneObject::Create("body", o);
        auto* mesh = child->AddComponent<eng::MeshRenderer>();
        eng::SceneObject* off = eng::SceneObject::Create("off", o);
        // Unlike the UI blinker, this one leaves out renderers on inactive objects.
        off->SetActive(false);
        auto* hiddenSprite = off->AddComponent<eng::SpriteRenderer>();
        const int64_t materials = eng::Material::LiveCount();

        auto* b = o->AddComponent<ObjectBlinker>();
        b->Interval = c.interval;
        for (size_t i = 0; i < c.brightness.size(); ++i) {
            if (i > 0) {
                h.Frame(kStep);
            }
            // Each kind of renderer gets its own property: the sprite a brightness, the mesh a
            // blend colour whose alpha pulses.
            EXPECT_NEAR(sprite->PropertyBlock().GetFloat(ObjectBlinker::kBrightness), c.brightness[i], 1e-5)
                << c.what << " at frame " << i;
            const eng::Color blend = mesh->PropertyBlock().GetColor(ObjectBlinker::kBlendColor);
            EXPECT_NEAR(blend.a, c.brightness[i] - 1, 1e-5) << c.what << " at frame " << i;
            EXPECT_FLOAT_EQ(blend.r, 1) << c.what;
            EXPECT_FLOAT_EQ(sprite->PropertyBlock().GetFloat("_Other"), 7) << c.what << ": other values stay";
        }
        EXPECT_EQ(mesh->PropertyBlock().values().size(), 1u) << c.what << ": the mesh block holds the colour alone";
        EXPECT_FALSE(hiddenSprite->HasPropertyBlock()) << c.what << ": inactive objects are left alone";
        // For interval 0.1 this brings the time to 0.3 s, the peak with brightness 2, so the reset
        // by disabling is clearly visible.
        h.Frame(kStep);
        b->SetEnabled(false);
        EXPECT_FLOAT_EQ(sprite->PropertyBlock().GetFloat(ObjectBlinker::kBrightness), 1) << c.what;
        EXPECT_FLOAT_EQ(mesh->PropertyBlock().GetColor(ObjectBlinker::kBlendColor).a, 0) << c.what;
        EXPECT_EQ(eng::Material::LiveCount(), materials) << c.what << ": no material copies";
        EXPECT_FALSE(sprite->HasInstanceMaterial()) << c.what;
        eng::DestroyImmediate(&mesh->GameObject());  // a renderer gone meanwhile is skipped
        b->SetEnabled(true);
        h.Frame(kStep);
        eng::DestroyImmediate(o);
    }
}

// The static start and stop operations, for both members of the family.
struct Family {
    const char* name;
    // Returns the common base class, so one test body can compare blinkers of either type by
    // address.
    std::function<eng::Component*(eng::SceneObject*, float, float)> add;
    std::function<void(eng::SceneObject*)> remove;
    std::function<eng::Component*(eng::SceneObject*)> find;
    std::function<bool(eng::SceneObject*)> normalLook;  // the look a stopped blinker leaves
};

std::vector<Family> Families() {
    return {
        {"UIBlinker",
         [](eng::SceneObject* o, float i, float d) -> eng::Component* { return UIBlinker::AddBlink(o, i, d); },
         [](eng::SceneObject* o) { UIBlinker::RemoveBlink(o); },
         [](eng::SceneObject* o) -> eng::Component* { return o->GetComponent<UIBlinker>(); },
         [](eng::SceneObject* o) {
             // Looks at the first image only, inactive ones included. The object needs an image
             // and a canvas group, or this dereferences null.
             const auto* img = o->GetComponentInChildren<eng::Image>(true);
             return o->GetComponent<eng::CanvasGroup>()->alpha() == 1 &&
                    img->material() == eng::Graphic::DefaultGraphicMaterial();
         }},
        {"ObjectBlinker",
         [](eng::SceneObject* o, float i, float d) -> eng::Component* { return ObjectBlinker::AddBlink(o, i, d); },
         [](eng::SceneObject* o) { ObjectBlinker::RemoveBlink(o); },
         [](eng::SceneObject* o) -> eng::Component* { return o->GetComponent<ObjectBlinker>(); },
         [](eng::SceneObject* o) {
             return o->GetComponentInChildren<eng::SpriteRenderer>()->PropertyBlock().GetFloat(
                        ObjectBlinker::kBrightness) == 1;
         }},
    };
}

TEST_F(BlinkersTest, AddBlinkStopsAfterItsDurationAndAgainCountsFromTheLastCall) {
    RegisterBlend();
    for (const Family& f : Families()) {
        // Carries both an image and a sprite renderer below it, so the same object suits either
        // blinker.
        eng::SceneObject* o = &MakeRect("blink", nullptr, {10, 10})->GameObject();
        MakeRect("img", o, {10, 10})->GameObject().AddComponent<eng::Image>();
        eng::SceneObject::Create("sprite", o)->AddComponent<eng::SpriteRenderer>();
        // A null object is accepted and gives no blinker.
        EXPECT_EQ(f.add(nullptr, 0.1f, 3), nullptr) << f.name;

        ASSERT_NE(f.add(o, 0.1f, 3), nullptr) << f.name;
        h.RunFrames(23, kTimed);  // 2.875 s
        EXPECT_NE(f.find(o), nullptr) << f.name;
        h.Frame(kTimed);  // 3 s
        EXPECT_EQ(f.find(o), nullptr) << f.name << ": stopped after 3 s";
        EXPECT_TRUE(f.normalLook(o)) << f.name;

        eng::Component* b = f.add(o, 0.1f, 3);
        h.RunFrames(16, kTimed);  // 2 s
        // Called at 2 s with a duration of 3, so the stop moves from 3 s to 5 s. The existing
        // component is reused and only takes the new values.
        EXPECT_EQ(f.add(o, 0.2f, 3), b) << f.name << ": the same blinker";
        h.RunFrames(23, kTimed);  // 4.875 s
        EXPECT_NE(f.find(o), nullptr) << f.name << ": the first stop was replaced";
        h.Frame(kTimed);  // 5 s
        EXPECT_EQ(f.find(o), nullptr) << f.name;
        EXPECT_TRUE(f.normalLook(o)) << f.name;

        // A duration of 0 means no timed stop: 80 frames are 10 s, well past the stops tested
        // above.
        f.add(o, 0.1f, 0);
        h.RunFrames(80, kTimed);
        EXPECT_NE(f.find(o), nullptr) << f.name << ": without a duration it blinks on";
        f.remove(o);
        f.remove(o);  // nothing left to remove
        f.remove(nullptr);
        h.Frame(kTimed);
        EXPECT_EQ(f.find(o), nullptr) << f.name;
        EXPECT_TRUE(f.normalLook(o)) << f.name;

        // The stop planned for 3 s has to be cancelled together with the blinker; left in place,
        // it could end a later blink on the same object.
        f.add(o, 0.1f, 3);
        f.remove(o);
        EXPECT_EQ(f.find(o), nullptr) << f.name << ": removed at once";
        h.Frame(kTimed);
        EXPECT_EQ(eng::Scene::Current()->Timed().Count(), 0u) << f.name << ": a removed blinker leaves no stop behind";

        // Removal must take effect at once. If it waited for the end of the frame, it could take
        // away the blinker added right after it.
        f.add(o, 0.1f, 0);
        f.remove(o);
        eng::Component* again = f.add(o, 0.1f, 0);
        h.Frame(kTimed);
        EXPECT_EQ(f.find(o), again) << f.name << ": a blink asked for after a removal in the same frame runs";
        // After 0.125 s with interval 0.1 the brightness is 1.75, and the image carries the blend
        // material with alpha at 0.5, so neither look is normal.
        EXPECT_FALSE(f.normalLook(o)) << f.name;
        f.remove(o);
        eng::DestroyImmediate(o);
    }
}

TEST_F(BlinkersTest, DoBlinkPulsesTheSpriteRenderersItFoundUntilTheCallerStopsIt) {
    eng::SceneObject* a = eng::SceneObject::Create("a");
    auto* ra = a->AddComponent<eng::SpriteRenderer>();
    eng::MaterialPropertyBlock seed;
    seed.SetFloat("_Other", 3);
    ra->SetPropertyBlock(seed);
    // Sits on a child that is not in the list passed to DoBlink, so it shows that descendants are
    // found too.
    auto* rChild = eng::SceneObject::Create("child", a)->AddComponent<eng::SpriteRenderer>();
    eng::SceneObject* b = eng::SceneObject::Create("b");
    auto* rb = b->AddComponent<eng::SpriteRenderer>();
    auto* mesh = b->AddComponent<eng::MeshRenderer>();
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    const int64_t materials = eng::Material::LiveCount();

    // Lets time pass before the task starts, so the expected curve has to count from the task's
    // own start.
    h.Frame(kStep);
    // The null entry must be skipped, here and in DoStopBlink below.
    const eng::RoutineHandle task = runner.Start(ObjectBlinker::DoBlink(0.1f, {a, b, nullptr}));
    const float expected[] = {1, 1.5f, 2, 1.5f, 1, 1.5f};  // at 0, 0.05, ... s
    for (size_t i = 0; i < std::size(expected); ++i) {
        if (i > 0) {
            h.Frame(kStep);
        }
        for (const eng::SpriteRenderer* r : {ra, rChild, rb}) {
            EXPECT_NEAR(r->PropertyBlock().GetFloat(ObjectBlinker::kBrightness), expected[i], 1e-5)
                << r->GameObject().name() << " at frame " << i;
        }
    }
    EXPECT_FLOAT_EQ(ra->PropertyBlock().GetFloat("_Other"), 3) << "other values stay";
    EXPECT_FALSE(mesh->HasPropertyBlock()) << "only sprite renderers";
    EXPECT_TRUE(runner.IsRunning(task)) << "it never ends by itself";
    // Only the component goes; its object stays in the list that DoStopBlink gets, now without a
    // sprite renderer.
    eng::DestroyImmediate(rb);  // gone meanwhile: skipped
    h.Frame(kStep);
    // The task must stop before the look is restored, or its next frame would write a pulsing
    // brightness again. Stopping alone does not reset it: at 0.3 s the brightness stands at 2.
    runner.Stop(task);
    ObjectBlinker::DoStopBlink({a, b, nullptr});
    for (const eng::SpriteRenderer* r : {ra, rChild}) {
        EXPECT_FLOAT_EQ(r->PropertyBlock().GetFloat(ObjectBlinker::kBrightness), 1) << r->GameObject().name();
    }
    EXPECT_FLOAT_EQ(ra->PropertyBlock().GetFloat("_Other"), 3);
    EXPECT_EQ(eng::Material::LiveCount(), materials);

    // A zero interval cannot be used as a divisor, so the task has to treat it as a case of its
    // own and hold brightness 1.
    const eng::RoutineHandle still = runner.Start(ObjectBlinker::DoBlink(0, {a}));
    h.RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(ra->PropertyBlock().GetFloat(ObjectBlinker::kBrightness), 1) << "interval 0: the normal look";
    runner.Stop(still);
}

// Goes through the type table by name, as a layout would, and checks that Interval can be read and
// written without knowing the class.
TEST_F(BlinkersTest, BothBlinkersAreLayoutTypesWithTheirInterval) {
    for (const char* name : {"UIBlinker", "ObjectBlinker"}) {
        const eng::UiType* t = eng::UiTypeTable::Instance().Find(name);
        ASSERT_NE(t, nullptr) << name;
        eng::SceneObject* o = &MakeRect(name, nullptr, {10, 10})->GameObject();
        eng::Component* c = t->add(*o);
        const eng::UiField* f = t->Field("Interval");
        ASSERT_NE(f, nullptr) << name;
        // The float literal matters: 0.1f widened to double is about 0.1000000015, which would not
        // equal the double 0.1.
        EXPECT_DOUBLE_EQ(f->get(*c).number, 0.1f) << name << ": the default";
        // 0.25 is exact in float as well as double, so it reads back unchanged.
        ASSERT_TRUE(f->set(*c, eng::LayoutValue::Number(0.25), {})) << name;
        EXPECT_DOUBLE_EQ(f->get(*c).number, 0.25) << name;
    }
}

}  // namespace
}  // namespace wendle::test
