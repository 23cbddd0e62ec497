// Type registry and class markers: filing by inherited marker, name look-up, creators,
// resource keys and the editor markers with behaviour.
#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "foundation/design/AttributeExt.h"
#include "foundation/design/EditorAttributes.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/design/ResourceConfigAttribute.h"
#include "foundation/design/TypeFactory.h"
#include "foundation/design/TypeRegisterAttribute.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Adds nothing of its own: the type itself is the key under which marked classes are listed.
struct PanelAttribute : TypeRegisterAttribute {};

// Carries no marker, so its own list is empty although the panels derive from it. Kind tells a
// test which class, and which way of making it, produced an object.
struct Widget {
    virtual ~Widget() = default;
    virtual int Kind() const { return 0; }
};
// Each T gives a separate class, so each instantiation is registered on its own, with its own
// marker.
template <class T>
struct PanelBase : Widget {};
struct ShopPanel : PanelBase<ShopPanel> {
    int Kind() const override { return 1; }
};
struct MailPanel : PanelBase<MailPanel> {
    // Returns a member instead of a constant, so a default-made panel (2) can be told from one set
    // up by a creator (42).
    int Kind() const override { return made; }
    int made = 2;
};
// Inherits the panel marker but cannot be constructed because Draw is pure, so it must stay out of
// the list, and creating it gives null.
struct AbstractPanel : PanelBase<AbstractPanel> {
    virtual void Draw() = 0;
};

// A marker keyed by a base class that keeps the base out of its own list.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};
// Registered without a marker, so it is neither listed nor found by name.
struct Plain {
    virtual ~Plain() = default;
};

struct DialogBase {
    virtual ~DialogBase() = default;
};
struct LoginErrorDialog : DialogBase {};
// Has no marker of its own; its resource key comes from LoginErrorDialog.
struct DerivedDialog : LoginErrorDialog {};

void RegisterAll() {
    // The static's initialiser runs once per process, however many tests call this function. That
    // is enough even after a global reset, because the reset keeps the type registry.
    static bool done = [] {
        TypeFactory::Register<Widget>();
        TypeFactory::RegisterGenericBase<PanelBase<ShopPanel>, Widget>({std::make_shared<PanelAttribute>()});
        // The second argument names the base, since standard C++ cannot list a class's bases at
        // run time. This link is how ShopPanel gets the marker put on PanelBase<ShopPanel>.
        TypeFactory::Register<ShopPanel, PanelBase<ShopPanel>>();
        TypeFactory::RegisterGenericBase<PanelBase<MailPanel>, Widget>({std::make_shared<PanelAttribute>()});
        TypeFactory::Register<MailPanel, PanelBase<MailPanel>>();
        TypeFactory::RegisterGenericBase<PanelBase<AbstractPanel>, Widget>({std::make_shared<PanelAttribute>()});
        TypeFactory::Register<AbstractPanel, PanelBase<AbstractPanel>>();
        // Circle registered before its base: it still inherits the base's marker.
        TypeFactory::Register<Circle, Shape>();
        // Here the key is Shape instead of the attribute's type, and true keeps Shape itself out
        // of the list.
        TypeFactory::Register<Shape>({std::make_shared<TypeRegisterAttribute>(typeid(Shape), true)});
        TypeFactory::Register<Square, Shape>();
        TypeFactory::Register<Plain>();
        TypeFactory::Register<DialogBase>();
        TypeFactory::Register<LoginErrorDialog, DialogBase>(
            {std::make_shared<ResourceConfigAttribute>("UI/Login/ErrorBox", false)});
        TypeFactory::Register<DerivedDialog, LoginErrorDialog>();
        return true;
    }();
    (void)done;
}

// Keeps the order of the list, so comparing the names also checks the order of registration.
std::vector<std::string> SimpleNames(const std::vector<TypeFactory::Type>& types) {
    std::vector<std::string> out;
    for (auto t : types) {
        out.push_back(t->simpleName);
    }
    return out;
}

TEST(TypeFactoryTest, ConcreteClassesAreFiledUnderTheInheritedMarkersKey) {
    RegisterAll();
    EXPECT_EQ(SimpleNames(TypeFactory::GetTypes<PanelAttribute>()),
              (std::vector<std::string>{"ShopPanel", "MailPanel"}))
        << "generic bases and abstract classes are not filed";
    EXPECT_EQ(SimpleNames(TypeFactory::GetTypes<Shape>()), (std::vector<std::string>{"Circle", "Square"}))
        << "the ignored key class itself is not filed";
    EXPECT_TRUE(TypeFactory::GetTypes<Plain>().empty());
    // Comparing addresses shows that a miss returns a reference to one common list and does not
    // build a new one.
    EXPECT_EQ(&TypeFactory::GetTypes<Plain>(), &TypeFactory::GetTypes<Widget>()) << "one shared empty list";
}

TEST(TypeFactoryTest, NameLookupFindsOnlyFiledClasses) {
    RegisterAll();
    struct Case {
        const char* name;
        bool found;
    };
    // Plain is registered but unmarked, and PanelAttribute is a key and not a registered class, so
    // neither name is found.
    for (const Case& c : {Case{"ShopPanel", true}, Case{"Shape", true}, Case{"Circle", true}, Case{"Plain", false},
                          Case{"PanelAttribute", false}, Case{"", false}, Case{"Nothing", false}}) {
        TypeFactory::Type t = TypeFactory::GetTypeByName(c.name);
        EXPECT_EQ(t != nullptr, c.found) << c.name;
    }
    // Shape carries its own marker (ignored for filing) so its name is known, and the key
    // found by name lists its subclasses.
    EXPECT_EQ(SimpleNames(TypeFactory::GetTypes("Shape")), (std::vector<std::string>{"Circle", "Square"}));
    EXPECT_TRUE(TypeFactory::GetTypes("Nothing").empty());
}

TEST(TypeFactoryTest, RegisteredCreatorWinsOverDefaultConstruction) {
    RegisterAll();
    auto made = TypeFactory::CreateInstance<Widget>("MailPanel");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Kind(), 2);
    // The creator goes into a global table, not into this test, and stays in force until
    // eng::ResetGlobalState.
    TypeFactory::RegisterCreator<MailPanel>([] {
        auto p = std::make_unique<MailPanel>();
        p->made = 42;
        return p;
    });
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>("MailPanel")->Kind(), 42);
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>("ShopPanel")->Kind(), 1) << "others keep their constructor";
    EXPECT_EQ(TypeFactory::CreateInstance<Shape>("ShopPanel"), nullptr) << "not a Shape";
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>(""), nullptr);
    // The conversion selects the overload that takes a type; a null type gives null, just as the
    // empty name does above.
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>(TypeFactory::Type(nullptr)), nullptr);
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>(eng::TypeRegistry::Global().Find(typeid(AbstractPanel))), nullptr);
}

// Filed under their own marker, so no other test sees the class registered late.
struct ToolAttribute : TypeRegisterAttribute {};
struct Tool {
    virtual ~Tool() = default;
};
struct Hammer : Tool {};
struct Saw : Tool {};

TEST(TypeFactoryTest, AListHandedOutStaysValidWhenLaterRegistrationsRebuildTheTables) {
    RegisterAll();
    // Unlike Shape, Tool is not told to stay out of its own list, so it appears there first.
    TypeFactory::Register<Tool>({std::make_shared<ToolAttribute>()});
    TypeFactory::Register<Hammer, Tool>();
    // These must be references and not copies: the test is about whether the lists themselves stay
    // in place and unchanged.
    const std::vector<TypeFactory::Type>& before = TypeFactory::GetTypes<ToolAttribute>();
    const std::vector<TypeFactory::Type>& other = TypeFactory::GetTypes<Shape>();
    const std::vector<std::string> otherNames = SimpleNames(other);
    ASSERT_EQ(otherNames, (std::vector<std::string>{"Circle", "Square"}));
    ASSERT_EQ(SimpleNames(before), (std::vector<std::string>{"Tool", "Hammer"}));

    // Changes the result for ToolAttribute only. That key therefore needs a new list of three
    // entries, while the reference held in before must go on showing two.
    TypeFactory::Register<Saw, Tool>();
    const std::vector<TypeFactory::Type>& after = TypeFactory::GetTypes<ToolAttribute>();  // rebuilds the tables
    EXPECT_EQ(SimpleNames(after), (std::vector<std::string>{"Tool", "Hammer", "Saw"}));
    EXPECT_EQ(SimpleNames(before), (std::vector<std::string>{"Tool", "Hammer"}))
        << "the earlier list is kept as it was";
    EXPECT_EQ(&TypeFactory::GetTypes<Shape>(), &other) << "an unchanged list stays where it was";
    EXPECT_EQ(SimpleNames(other), otherNames);
}

TEST(TypeFactoryTest, TablesAndCreatorsGoWithTheGlobalReset) {
    RegisterAll();
    TypeFactory::RegisterCreator<MailPanel>([] {
        auto p = std::make_unique<MailPanel>();
        p->made = 42;
        return p;
    });
    ASSERT_EQ(TypeFactory::CreateInstance<Widget>("MailPanel")->Kind(), 42);
    // Drops the creators and the built tables. RegisterAll will not register anything a second
    // time, so the lists below can come only from the registry.
    eng::ResetGlobalState();
    EXPECT_EQ(TypeFactory::CreateInstance<Widget>("MailPanel")->Kind(), 2) << "the creator was forgotten";
    EXPECT_EQ(SimpleNames(TypeFactory::GetTypes<PanelAttribute>()),
              (std::vector<std::string>{"ShopPanel", "MailPanel"}))
        << "the tables are built again from the registry, which the reset keeps";
}

TEST(TypeFactoryTest, ResourceKeyIsInheritedAndAbsentWithoutMarker) {
    RegisterAll();
    EXPECT_EQ(ResourceConfigAttribute::GetResouceKey<LoginErrorDialog>(), "UI/Login/ErrorBox");
    EXPECT_EQ(ResourceConfigAttribute::GetResouceKey<DerivedDialog>(), "UI/Login/ErrorBox");
    EXPECT_FALSE(ResourceConfigAttribute::GetUseBundle<DerivedDialog>());
    // Without a marker on the class or its bases the key is an empty optional, while GetUseBundle
    // falls back to false.
    EXPECT_EQ(ResourceConfigAttribute::GetResouceKey<DialogBase>(), std::nullopt);
    EXPECT_FALSE(ResourceConfigAttribute::GetUseBundle<DialogBase>());
    EXPECT_TRUE(AttributeExt::HasAttr<ResourceConfigAttribute>(std::type_index(typeid(DerivedDialog))));
    // The last argument turns off the search through the bases, where this class's marker sits.
    EXPECT_FALSE(AttributeExt::HasAttr<ResourceConfigAttribute>(std::type_index(typeid(DerivedDialog)), false))
        << "without inheritance only the class's own markers count";
}

TEST(TypeFactoryTest, ResourceFolderPathsFollowTheStorageArea) {
    eng::test::EngineHarness h;
    // The second callback supplies the language folder. Only the case whose last argument is true
    // uses it, placing Chinese ahead of the attribute's own folder.
    LocalizationBridge::Install(nullptr, [] { return std::string("Chinese"); });
    const std::string data = h.sandbox() + "/data";
    struct Case {
        ResourceAttribute attr;
        std::string path;
    };
    // A name alone gives the .json extension and the AbRes folder. With the storage type Other,
    // both the data folder and the attribute's folder are left out, so just "/x.bin" remains.
    for (const Case& c :
         {Case{ResourceAttribute("Cfg"), data + "/AbRes/Cfg/x.json"},
          Case{ResourceAttribute("Lang", ".txt", ResStorageType::StreamingAssets, true),
               data + "/StreamingAssets/Chinese/Lang/x.txt"},
          Case{ResourceAttribute("Vid", ".mp4", ResStorageType::StreamingAssets), data + "/StreamingAssets/Vid/x.mp4"},
          Case{ResourceAttribute("Any", ".bin", ResStorageType::Other), "/x.bin"}}) {
        EXPECT_EQ(c.attr.GetResPath("x"), c.path);
    }
    // The callbacks are global, so they are removed again to keep them from reaching later tests.
    LocalizationBridge::Install(nullptr, nullptr);
}

TEST(EditorMarkersTest, ShownNamesAndConditions) {
    // The second argument is added to the index: 0 + 1 shows as 1.
    ElementShowNameAttribute element("Wave {0}", 1);
    EXPECT_EQ(element.GetShowName(0), "Wave 1");
    // Doubled braces stand for single ones, {0} may occur more than once, and without an offset
    // the index 4 stays 4.
    EXPECT_EQ(ElementShowNameAttribute("{{x}} {0}/{0}").GetShowName(4), "{x} 4/4");

    // Answers one key and gives an empty string for others; the attribute treats that as a missing
    // text.
    LocalizationBridge::Install(
        [](std::string_view key, bool) { return key == "txt_hp" ? std::string("HP") : std::string(); }, nullptr);
    EXPECT_EQ(ShowNameAttribute("txt_hp", true).GetName(), "HP");
    EXPECT_EQ(ShowNameAttribute("txt_missing", true).GetName(), "txt_missing") << "a missing text shows the key";
    // With false the text is shown as it stands, even though the bridge knows this key.
    EXPECT_EQ(ShowNameAttribute("txt_hp", false).GetName(), "txt_hp");
    MemberMarkers hp{"hp", {std::make_shared<ShowNameAttribute>("txt_hp", true)}};
    EXPECT_EQ(Extension::GetShowName(hp), "HP");
    // Without a ShowNameAttribute the member's own name is used.
    EXPECT_EQ(Extension::GetShowName(MemberMarkers{"speed", {}}), "speed");
    LocalizationBridge::Install(nullptr, nullptr);

    DependonMemeberAttribute on("kind", {MarkerValue(int64_t{1}), MarkerValue(int64_t{2})});
    // The leading "!" is cut from the name and clears Valid, which reverses the check: 3 is not in
    // the list and passes, while 1 is in it and fails.
    DependonMemeberAttribute off("!kind", {MarkerValue(int64_t{1})});
    EXPECT_EQ(off.MemberName, "kind");
    EXPECT_FALSE(off.Valid);
    EXPECT_TRUE(on.Check(MarkerValue(int64_t{2})));
    EXPECT_FALSE(on.Check(MarkerValue(int64_t{3})));
    EXPECT_FALSE(on.Check(MarkerValue(2.0))) << "values compare with their kind";
    EXPECT_TRUE(off.Check(MarkerValue(int64_t{3})));
    EXPECT_FALSE(off.Check(MarkerValue(int64_t{1})));
    // The list {7, 8} has length 2, which is among the accepted values 1 and 2; its elements play
    // no part.
    EXPECT_TRUE(on.Check(std::vector<int>{7, 8})) << "a list counts by its length";
}

}  // namespace
}  // namespace wendle
