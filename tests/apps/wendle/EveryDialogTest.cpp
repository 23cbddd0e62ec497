// Every registered dialog and page class of the program, one case each: its layout (shipped or synthesised from its
// widget table) checks clean, it opens with no context and closes, its references are set once it shows, its shown
// buttons and the buttons of three rows cloned into each of its lists are reached by a press at their centres.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "ConfigStartup.h"
#include "DialogStartup.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/assets/Package.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/TypeRegistry.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ReachSweep.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "ScriptedHost.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIScreenLock.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

/// The classes of the dialog registry (every dialog and page class registered with its widget table), short names,
/// in registration order, once every dialog of the program is registered.
std::vector<std::string> RegisteredClasses() {
    eng::test::EngineHarness h;  // the development build's panels register only where the engine says it is one
    app::RegisterAllDialogs();
    std::vector<std::string> out;
    for (const auto& t : eng::TypeRegistry::Global().All()) {
        if (DialogRegistry::OwnMarker(*t)) {
            out.push_back(t->simpleName);
        }
    }
    return out;
}

/// The object of a table's widget name below `root`: its first name anywhere below (inactive ones too), then each
/// next name a child, as the layout check finds it.
eng::SceneObject* FindWidget(eng::SceneObject& root, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<eng::SceneObject*> todo{&root};
    eng::SceneObject* at = nullptr;
    while (!todo.empty() && !at) {
        eng::SceneObject* o = todo.front();
        todo.erase(todo.begin());
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            eng::SceneObject* c = o->GetChild(i);
            if (c->IsAlive() && c->name() == first) {
                at = c;
                break;
            }
            todo.push_back(c);
        }
    }
    if (!at || slash == std::string_view::npos) {
        return at;
    }
    return at->FindChild(path.substr(slash + 1));
}

/// True when a scroll list lies above `o` (below `root`).
bool UnderList(const eng::SceneObject& o, const eng::SceneObject& root) {
    for (const eng::SceneObject* p = o.parent(); p && p != root.parent(); p = p->parent()) {
        if (p->GetComponent<eng::ScrollRect>()) {
            return true;
        }
    }
    return false;
}

/// The reference fields of `c`'s registered type (and the types it counts as) that are left unset.
std::vector<std::string> UnsetReferences(const eng::Component& c) {
    std::vector<std::string> out;
    const eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    const eng::UiType* type = table.TypeOf(c);
    if (!type) {
        return out;
    }
    for (const eng::UiField* f : table.FieldsOf(*type)) {
        if ((f->kind == eng::UiFieldKind::ObjectRef || f->kind == eng::UiFieldKind::ComponentRef) && !f->optional &&
            f->isSet && !f->isSet(c)) {
            out.push_back("its reference '" + f->name + "' is unset");
        }
    }
    return out;
}

/// What a player cannot press below `root`, shown as `dialog`: every active selectable that accepts input and that a
/// press at its centre does not reach on the screen (one its list shows outside its viewport is scrolled to first, as
/// a player would), one line each naming the dialog, the widget (by its key from `root`), the point and what a press
/// there hits.
std::vector<std::string> SweepProblems(eng::SceneObject& root, const std::string& dialog, eng::UiPresser& presser) {
    std::vector<std::string> out;
    presser.Settle();
    std::vector<eng::Ref<eng::Selectable>> widgets;
    for (eng::Selectable* s : eng::ReachSweep::Selectables(root)) {
        widgets.emplace_back(s);
    }
    for (const eng::Ref<eng::Selectable>& widget : widgets) {
        if (!widget || !widget->GameObject().ActiveInHierarchy()) {
            continue;  // a scroll or a press before it took it away
        }
        eng::SceneObject& o = widget->GameObject();
        const std::string key = eng::ReachSweep::KeyOf(root, o);
        auto reach = eng::UiPresser::ReachPoint(&o, key);
        if (!reach && !reach.error().outside.empty() && reach.error().reason.empty()) {
            const eng::PressResult scrolled = presser.ScrollTo(o, "");
            if (!widget) {
                continue;
            }
            if (!scrolled) {
                eng::PressRefusal why = scrolled.error();
                why.path = key;
                out.push_back(dialog + ": " + why.Message());
                continue;
            }
            reach = eng::UiPresser::ReachPoint(&o, key);
        }
        if (!reach) {
            out.push_back(dialog + ": " + reach.error().Message());
        }
    }
    return out;
}

/// Presses the first selectable below `root` a press reaches, through the presser, and tells whether the press
/// arrived at it: "" when it did, else why not.
std::string PressOneReached(eng::SceneObject& root, const std::string& dialog, eng::UiPresser& presser) {
    for (eng::Selectable* s : eng::ReachSweep::Selectables(root)) {
        eng::SceneObject& o = s->GameObject();
        const std::string key = eng::ReachSweep::KeyOf(root, o);
        if (!eng::UiPresser::ReachPoint(&o, key)) {
            continue;
        }
        const eng::Ref<eng::Selectable> widget(s);
        const eng::PressResult pressed = presser.Press(o, "");
        if (!pressed) {
            return dialog + ": pressing " + pressed.error().Message();
        }
        const bool arrived = widget && widget->IsPointerDown();
        presser.Release();
        return arrived ? std::string() : dialog + ": the press at '" + key + "' never arrived";
    }
    return {};
}

/// The dialog that attaches the page class `page` in the program ("" for one the table does not know).
std::string PageHostOf(const std::string& page) {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kHosts = {
        {"UIWeaponCenter", {"UIWeaponCenterYF", "UIWeaponCenterZP", "UIWeaponCenterHC", "UIWeaponCenterDH"}},
        {"UIOccupySystemGlobal", {"UISystemGlobalPass"}},
        {"UIHeroRecruitDialog",
         {"UIHeroLotBase", "UIHeroLotNormal", "UIHeroLotHonor", "UIHeroLotFeatured", "UIHeroLotLimit",
          "UIHeroLotSelect"}},
        {"UIGuideMain", {"NewPlayerGuidePage", "UINewPlayerGuide", "UINewPlayerGuide2"}},
    };
    for (const auto& [host, pages] : kHosts) {
        if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
            return host;
        }
    }
    // The activity center attaches the pages of the activities its config rows name.
    return page.starts_with("UIAct") ? "UIActNewCenter" : std::string();
}

/// The page area of a host laid out under `root`: the widget its table marks an area, else the root itself.
eng::SceneObject* PageArea(eng::SceneObject& root, const std::vector<eng::WidgetRow>& widgets) {
    for (const eng::WidgetRow& w : widgets) {
        if (w.area) {
            if (eng::SceneObject* o = FindWidget(root, w.name)) {
                return o;
            }
        }
    }
    return &root;
}

/// A host for pages: pages are made only inside a dialog. Not registered, so the sweep never meets it.
class PageHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    void OnAttachUI(UIAttach* page) override {
        attached = true;
        this->page = page;
    }
    bool attached = false;    ///< the attach request ended
    eng::Ref<UIAttach> page;  ///< the page made, or null
};

/// The program's dialog start-up over its built package: the manager, the ports and every dialog registered.
class ProgramDialogs {
public:
    ProgramDialogs() : startup_(false) {
        // The stand-in host application the program runs on, answering the reports the screens send it.
        host_ = std::make_shared<app::ScriptedHost>(h.GetEngine(), false);
        host_->Fake().Respond("sendMessage", eng::HostResult::Ok());
        host_->Fake().Respond("addCustomEvent", eng::HostResult::Ok());
        eng::Host::Install(h.GetEngine(), host_);
        app::Wiring::InstallPorts();
        opened_ = app::OpenConfigPackage(h.GetEngine(), eng::test::BuildDir() + "/testdata/config");
    }

    /// The package asset holding the layout the program opens `type` with: at its own path, as the manager finds it
    /// (the path, or the path as a layout file); for a class without a path, a layout named after it. None when the
    /// layout is synthesised from the class's widget table.
    [[nodiscard]] static std::optional<std::string> ShippedLayout(const eng::TypeInfo& type) {
        eng::Package* package = eng::AssetSystem::Get().DefaultPackage();
        if (!package) {
            return std::nullopt;
        }
        const std::string own = DialogRegistry::ResKey(type);
        if (!own.empty()) {
            for (const std::string& key : {own, own + std::string(TemplateObject::kExtension)}) {
                if (package->Contains(key)) {
                    return key;
                }
            }
            return std::nullopt;
        }
        const std::string file = "/" + type.simpleName + std::string(TemplateObject::kExtension);
        for (const eng::BundleInfo& bundle : package->Manifest().bundles) {
            for (const std::string& asset : bundle.assets) {
                if (asset.ends_with(file) || asset == file.substr(1)) {
                    return asset;
                }
            }
        }
        return std::nullopt;
    }

    /// The layout of `type`: the shipped one read from the package, else the one its table synthesises; an error
    /// text when a shipped one does not read.
    [[nodiscard]] static eng::Result<eng::LayoutNode> LayoutOf(const eng::TypeInfo& type) {
        if (const std::optional<std::string> key = ShippedLayout(type)) {
            eng::AssetHandle handle = eng::AssetSystem::Get().DefaultPackage()->LoadAssetSync(*key);
            eng::AssetPtr asset = handle.AssetObject();
            if (!asset) {
                return eng::Fail("its layout " + *key + " does not load: " + handle.LastError());
            }
            eng::Result<eng::LayoutNode> node = eng::ParseLayout(asset->Bytes());
            if (!node) {
                return eng::Fail("its layout " + *key + " does not read: " + node.error());
            }
            return node;
        }
        return eng::SynthesizeLayout(type.simpleName, DialogRegistry::Widgets(type), UILink::SynthesisOptions());
    }

    /// What is wrong with `node` as the layout of `type`: what building it notes and what the check against the
    /// class's widget table finds, each line naming the class.
    [[nodiscard]] static std::vector<std::string> LayoutProblems(const eng::TypeInfo& type,
                                                                 const eng::LayoutNode& node) {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::BuildTemplate(node, &problems);
        if (root) {
            for (std::string& p : eng::CheckLayout(*root, DialogRegistry::Widgets(type))) {
                problems.push_back(std::move(p));
            }
            eng::DestroyImmediate(root);
        } else {
            problems.emplace_back("it cannot be built");
        }
        for (std::string& p : problems) {
            p = "layout of " + type.simpleName + ": " + p;
        }
        return problems;
    }

    /// The key of `type`'s synthesised layout (with the canvas the manager gives one) put in the base package, for a
    /// dialog without a layout path of its own or a shipped layout.
    [[nodiscard]] static std::string OwnPackageLayout(const eng::TypeInfo& type) {
        eng::AssetSystem& assets = eng::AssetSystem::Get();
        auto* package = dynamic_cast<eng::MemoryPackage*>(assets.GetPackage(AssetsLoader::kBasePackage));
        if (!package) {
            package = dynamic_cast<eng::MemoryPackage*>(
                assets.AddPackage(std::make_unique<eng::MemoryPackage>(std::string(AssetsLoader::kBasePackage))));
        }
        eng::LayoutNode node =
            eng::SynthesizeLayout(type.simpleName, DialogRegistry::Widgets(type), UILink::SynthesisOptions());
        eng::LayoutComponent canvas;
        canvas.type = "Canvas";
        eng::LayoutComponent caster;
        caster.type = "GraphicRaycaster";
        node.components.insert(node.components.begin(), {canvas, caster});
        const std::string key = "EveryDialog/" + type.simpleName + std::string(TemplateObject::kExtension);
        if (package) {
            package->Add("everydialog", key, eng::LayoutToJson(node));
        }
        return key;
    }

    /// Drops from `root` the node that the field `field` of a `componentType` component of the layout references;
    /// nothing when no such reference is in the layout.
    static void DropReferencedNode(eng::LayoutNode& root, std::string_view componentType, std::string_view field) {
        std::string path;
        std::vector<const eng::LayoutNode*> todo{&root};
        while (!todo.empty() && path.empty()) {
            const eng::LayoutNode* n = todo.back();
            todo.pop_back();
            for (const eng::LayoutComponent& c : n->components) {
                for (const auto& [name, value] : c.fields) {
                    if (c.type != componentType || name != field) {
                        continue;
                    }
                    // A reference field holds its target's path, as text or as a "$ref" record.
                    if (value.IsString()) {
                        path = value.text;
                    } else if (value.IsRecord() && value.members.size() == 1 && value.members[0].first == "$ref" &&
                               value.members[0].second.IsString()) {
                        path = value.members[0].second.text;
                    }
                }
            }
            for (const eng::LayoutNode& child : n->children) {
                todo.push_back(&child);
            }
        }
        eng::LayoutNode* parent = &root;
        while (!path.empty()) {
            const size_t slash = path.find('/');
            const std::string step = path.substr(0, slash);
            path = slash == std::string::npos ? std::string() : path.substr(slash + 1);
            auto it = std::find_if(parent->children.begin(), parent->children.end(),
                                   [&](const eng::LayoutNode& c) { return c.name == step; });
            if (it == parent->children.end()) {
                return;
            }
            if (path.empty()) {
                parent->children.erase(it);
                return;
            }
            parent = &*it;
        }
    }

    eng::test::EngineHarness h;
    bool opened_ = false;

private:
    std::shared_ptr<app::ScriptedHost> host_;
    app::DialogStartup startup_;
};

/// One case per registered class.
class EveryDialogTest : public ::testing::TestWithParam<std::string>, public ProgramDialogs {
protected:
    /// Lines of the log that tell of a throw: a failed open, or a hook that threw.
    static std::vector<std::string> Throws(const eng::test::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& [type, text] : log.Messages()) {
            if (type == eng::LogType::Exception || text.find("ui open error") != std::string::npos) {
                out.push_back(text);
            }
        }
        return out;
    }

    /// `type` opened through the manager with no context, as the program can open it alone: by its own layout
    /// path, by its shipped layout, or from its synthesised layout put in a package of the test's. The dialog once it
    /// showed (and ran its first update), or null when it never showed; it may have closed itself again.
    eng::Ref<CGameUI> Open(const eng::TypeInfo& type) {
        CUIManager* mgr = CUIManager::Current();
        const std::optional<std::string> shipped = ShippedLayout(type);
        if (!DialogRegistry::ResKey(type).empty()) {
            mgr->OpenUI(&type);
        } else if (shipped) {
            mgr->OpenUI(&type, *shipped);
        } else {
            mgr->OpenUI(&type, OwnPackageLayout(type), false);
        }
        EventTap<CEvent::UIEnableEvent> shown;
        EXPECT_TRUE(h.RunUntil(
            [&] {
                CGameUI* ui = mgr->Get(type.simpleName);
                return (ui && ui->IsShow()) || !mgr->IsLoading(type.simpleName);
            },
            60));
        h.RunFrames(2);  // its first update and the frame after
        EXPECT_FALSE(shown.All().empty()) << type.simpleName << " never shows";
        return eng::Ref<CGameUI>(mgr->Get(type.simpleName));
    }

    /// `layout` built active under `parent`, on a canvas that casts rays when it has none of its own.
    static eng::SceneObject* BuildBare(const eng::LayoutNode& layout, eng::SceneObject* parent) {
        eng::LayoutNode node = layout;
        const bool hasCanvas = std::any_of(node.components.begin(), node.components.end(),
                                           [](const eng::LayoutComponent& c) { return c.type == "Canvas"; });
        if (!hasCanvas) {
            eng::LayoutComponent canvas;
            canvas.type = "Canvas";
            eng::LayoutComponent caster;
            caster.type = "GraphicRaycaster";
            node.components.insert(node.components.begin(), {canvas, caster});
        }
        node.active = true;
        return eng::LayoutBuilder::Build(node, parent);
    }

    /// Three rows cloned from every row template of the table inside a shown list below `root`, as the screens fill
    /// a list (copies under the template's parent, shown); the list lays them out. The rows, for the caller to remove.
    std::vector<eng::Ref<eng::SceneObject>> CloneListRows(eng::SceneObject& root,
                                                          const std::vector<eng::WidgetRow>& widgets) {
        std::vector<eng::Ref<eng::SceneObject>> rows;
        for (const eng::WidgetRow& w : widgets) {
            if (!w.inactive) {
                continue;
            }
            eng::SceneObject* tmpl = FindWidget(root, w.name);
            if (!tmpl || tmpl->ActiveSelf() || !tmpl->parent() || !tmpl->parent()->ActiveInHierarchy() ||
                !UnderList(*tmpl, root)) {
                continue;  // no template of a shown list
            }
            // A template kept on the scroll view itself is copied into the view's content, as the screens do.
            eng::Transform* into = &tmpl->parent()->transform();
            if (const auto* scroll = tmpl->parent()->GetComponent<eng::ScrollRect>(); scroll && scroll->content()) {
                into = scroll->content();
            }
            for (int i = 0; i < 3; ++i) {
                eng::SceneObject* row = eng::Instantiate(*tmpl, into);
                EXPECT_TRUE(row) << "row template '" << w.name << "' cannot be copied";
                if (row) {
                    row->SetActive(true);
                    rows.emplace_back(row);
                }
            }
        }
        h.RunFrames(2);  // the lists lay their rows out
        return rows;
    }

    /// The sweep of `layout` built bare (without its code) as `dialog`, its lists given rows.
    void SweepBare(const eng::LayoutNode& layout, const std::vector<eng::WidgetRow>& widgets,
                   const std::string& dialog) {
        eng::SceneObject* bare = BuildBare(layout, CUIManager::Current()->uiParent());
        ASSERT_NE(bare, nullptr);
        const std::vector<eng::Ref<eng::SceneObject>> rows = CloneListRows(*bare, widgets);
        SweepAndPressOne(*bare, dialog);
        eng::DestroyImmediate(bare);
    }

    /// The sweep of `root` shown as `dialog` (see `SweepProblems`), then one reached widget pressed through the
    /// presser, which must arrive.
    void SweepAndPressOne(eng::SceneObject& root, const std::string& dialog) {
        eng::UiPresser presser([this] { h.Frame(); }, [this](double s) { h.RunFor(s); });
        const std::vector<std::string> problems = SweepProblems(root, dialog, presser);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        const std::string pressed = PressOneReached(root, dialog, presser);
        EXPECT_TRUE(pressed.empty()) << pressed;
    }
};

// Each class is opened the way the program can open it alone, decided by what the registry holds of it:
// - a class the registry cannot make (no factory in its marker: an abstract base of other dialogs) is only checked for
//   its layout, since nothing opens it but its derived classes, which have cases of their own;
// - a page (a `UIAttach`) is attached into a host dialog, the only way pages are made;
// - a dialog with a layout path of its own, or with a layout shipped under its name (opened by that path, as the
//   config rows name it), is opened through the manager with no context;
// - a dialog with neither is opened through the manager from its synthesised layout put in a package of the test's,
//   as a config row naming a layout path opens it.
// A dialog that shows and then closes itself (one that refuses an open without its payload) has its buttons and rows
// checked on its layout built without its code.
TEST_P(EveryDialogTest, ItsLayoutChecksItOpensAloneAndEveryButtonAndRowIsReached) {
    ASSERT_TRUE(opened_);
    const eng::TypeInfo* type = DialogRegistry::Find(GetParam());
    ASSERT_NE(type, nullptr);
    const DialogClassMarker* marker = DialogRegistry::OwnMarker(*type);
    ASSERT_NE(marker, nullptr);
    const std::vector<eng::WidgetRow>& widgets = DialogRegistry::Widgets(*type);

    // Its layout checks clean against its table.
    eng::Result<eng::LayoutNode> layout = LayoutOf(*type);
    ASSERT_TRUE(layout) << layout.error();
    const std::vector<std::string> problems = LayoutProblems(*type, *layout);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    if (!marker->add) {
        return;  // abstract: opened only as one of its derived classes
    }

    CUIManager* mgr = CUIManager::Current();
    ASSERT_NE(mgr, nullptr);
    eng::test::LogCapture log;
    const bool isPage = eng::TypeRegistry::IsA(*type, typeid(UIAttach));
    eng::Ref<eng::SceneObject> root;
    eng::Ref<CGameUI> dialog;
    eng::Ref<eng::Component> page;
    if (isPage) {
        // A page shows in the dialog that hosts it in the program, in that dialog's page area.
        const std::string hostName = PageHostOf(type->simpleName);
        ASSERT_FALSE(hostName.empty()) << type->simpleName << " is a page no host of the sweep's table attaches";
        const eng::TypeInfo* hostType = DialogRegistry::Find(hostName);
        ASSERT_NE(hostType, nullptr) << hostName;
        dialog = Open(*hostType);
        eng::SceneObject* hostRoot = dialog && dialog->IsShow() ? &dialog->GameObject() : nullptr;
        CGameUI* host = dialog.get();
        if (!hostRoot) {
            // The host closed itself without its payload: its layout, built bare, hosts the page.
            eng::Result<eng::LayoutNode> hostLayout = LayoutOf(*hostType);
            ASSERT_TRUE(hostLayout) << hostLayout.error();
            hostRoot = BuildBare(*hostLayout, mgr->uiParent());
            ASSERT_NE(hostRoot, nullptr);
            host = hostRoot->AddComponent<PageHost>();
        }
        root = hostRoot;
        eng::SceneObject* area = PageArea(*hostRoot, DialogRegistry::Widgets(*hostType));
        eng::SceneObject* made = nullptr;
        auto attached = [&] {
            made = nullptr;
            for (size_t i = 0; area && i < area->ChildCount(); ++i) {
                eng::SceneObject* c = area->GetChild(i);
                if (c->IsAlive() && c->name() == type->simpleName && c->GetComponent<UIAttach>()) {
                    made = c;
                }
            }
            return made != nullptr;
        };
        if (!attached()) {
            mgr->AttachUI(type, host, area, {}, nullptr);
            ASSERT_TRUE(h.RunUntil(attached, 30)) << "the page was never attached into " << hostName;
        }
        // The other pages of the area give way, as a host's tab does when it shows this one.
        for (size_t i = 0; i < area->ChildCount(); ++i) {
            eng::SceneObject* c = area->GetChild(i);
            if (c != made && c->GetComponent<UIAttach>()) {
                c->SetActive(false);
            }
        }
        made->SetActive(true);
        h.RunFrames(2);
        page = made->GetComponent<UIAttach>();
    } else {
        dialog = Open(*type);
        EXPECT_TRUE(Throws(log).empty()) << ::testing::PrintToString(Throws(log));
        if (!dialog || !dialog->IsShow()) {
            // Shown, it closed itself: a dialog that needs its open's payload refuses an open without one. Its
            // widgets and rows are checked on its layout as built, without its code.
            SweepBare(*layout, widgets, type->simpleName);
            EXPECT_TRUE(Throws(log).empty()) << ::testing::PrintToString(Throws(log));
            return;
        }
        root = &dialog->GameObject();
    }
    EXPECT_TRUE(Throws(log).empty()) << ::testing::PrintToString(Throws(log));
    // A dialog that asks the server on opening locks the screen until the answer, or until the lock's time-out: with
    // no server here, the presses wait for the time-out, as a player would.
    EXPECT_TRUE(h.RunUntil([] { return !UIScreenLock::IsLocked(); }, 60 * 30)) << "the screen stays locked";
    ASSERT_TRUE(root) << "it went while the screen was locked";

    // Once shown, every reference its class and its table's widgets bind is set.
    eng::SceneObject& own = isPage ? page->GameObject() : *root;
    std::vector<std::string> unset = eng::CheckLayout(own, widgets);
    for (std::string& u : UnsetReferences(isPage ? *page : static_cast<eng::Component&>(*dialog))) {
        unset.push_back(std::move(u));
    }
    EXPECT_TRUE(unset.empty()) << type->simpleName << " shown: " << ::testing::PrintToString(unset);

    // A page is swept with its host around it: what covers it there covers it for a player.
    const std::vector<eng::Ref<eng::SceneObject>> rows = CloneListRows(own, widgets);
    if (!root && !isPage) {
        // It went by itself once shown (a splash with nothing more to show): its layout, built bare, is swept.
        SweepBare(*layout, widgets, type->simpleName);
        EXPECT_TRUE(Throws(log).empty()) << ::testing::PrintToString(Throws(log));
        return;
    }
    ASSERT_TRUE(root) << "it went while its lists laid their rows out";
    SweepAndPressOne(*root, type->simpleName);
    for (const eng::Ref<eng::SceneObject>& row : rows) {
        if (row) {
            eng::DestroyImmediate(row.get());
        }
    }

    // It closes.
    if (dialog) {
        dialog->Close();
        EXPECT_FALSE(dialog->IsShow());
        dialog->Dispose();
        h.RunFrames(1);
    } else if (root) {
        eng::DestroyImmediate(root.get());
    }
    EXPECT_TRUE(Throws(log).empty()) << ::testing::PrintToString(Throws(log));
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryDialogTest, ::testing::ValuesIn(RegisteredClasses()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

/// The check of the campaign screen's shipped layout.
class CampaignLayoutTest : public ::testing::Test, public ProgramDialogs {};

TEST_F(CampaignLayoutTest, WithoutItsStageStripTheCheckFailsNamingTheScreenAndTheReference) {
    ASSERT_TRUE(opened_);
    const eng::TypeInfo* type = DialogRegistry::Find("UICampaign");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(ShippedLayout(*type)) << "the program ships the campaign screen's layout";
    eng::Result<eng::LayoutNode> layout = LayoutOf(*type);
    ASSERT_TRUE(layout) << layout.error();

    // The stage strip is the node the bottom-left panel's '_goStegeContent' names; it goes from the layout.
    eng::LayoutNode stripped = *layout;
    DropReferencedNode(stripped, "UICampaignBotLeft", "_goStegeContent");
    const std::vector<std::string> problems = LayoutProblems(*type, stripped);
    const bool named = std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("UICampaign") != std::string::npos && p.find("'_goStegeContent'") != std::string::npos;
    });
    EXPECT_TRUE(named) << ::testing::PrintToString(problems);
}

/// The sweep on small screens of its own: each of a toggle a later sibling covers, a button below the screen and a row
/// its list shows outside its viewport with nothing scrolling it in fails, named with the dialog, the widget, the
/// point and what a press there hits; a screen of reached widgets passes and takes its one press.
TEST(EveryDialogSweep, FailsForACoveredToggleAnOffScreenButtonAndARowOfAnUnclippedList) {
    eng::test::EngineHarness h;
    eng::Screen::Get().width = 1920;
    eng::Screen::Get().height = 1080;
    const auto rect = [](const std::string& name, eng::SceneObject* parent, eng::Vector2 centre, eng::Vector2 size) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        o->AddComponent<eng::Image>();
        return o;
    };
    struct Case {
        const char* what;
        std::function<void(eng::SceneObject&)> fill;
        std::string problem;  ///< "" for a screen the sweep passes
    };
    const Case cases[] = {
        {"every widget reached",
         [&](eng::SceneObject& root) {
             rect("btnOk", &root, {300, 300}, {160, 60})->AddComponent<eng::Button>();
             rect("tglSound", &root, {600, 300}, {160, 60})->AddComponent<eng::Toggle>();
         },
         ""},
        {"a covered toggle",
         [&](eng::SceneObject& root) {
             rect("tglSound", &root, {600, 300}, {160, 60})->AddComponent<eng::Toggle>();
             rect("imgPanel", &root, {600, 300}, {400, 200});
         },
         "UIFixture: 'UIFixture/tglSound' at (600, 300) is covered: the press would hit 'UIFixture/imgPanel'"},
        {"a button below the screen",
         [&](eng::SceneObject& root) {
             rect("btnBag", &root, {100, -430}, {160, 60})->AddComponent<eng::Button>();
         },
         "UIFixture: 'UIFixture/btnBag' at (100, -430) is off the screen"},
        {"a row of a list that shows it outside its viewport and scrolls the other way",
         [&](eng::SceneObject& root) {
             eng::SceneObject* list = rect("svList", &root, {400, 540}, {400, 100});
             auto* scroll = list->AddComponent<eng::ScrollRect>();
             eng::SceneObject* content = eng::SceneObject::Create("Content", list);
             auto* contentRect = content->AddComponent<eng::RectTransform>();
             contentRect->SetSizeDelta({1000, 100});
             contentRect->SetPosition({700, 540, 0});
             scroll->SetContent(contentRect);
             scroll->horizontal = false;
             for (int i = 0; i < 5; ++i) {
                 rect("goRow" + std::to_string(i), content, {300 + 200.0f * static_cast<float>(i), 540}, {180, 80})
                     ->AddComponent<eng::Button>();
             }
         },
         "UIFixture: cannot scroll 'UIFixture/svList/Content/goRow2' at (700, 540) into view: the list "
         "'UIFixture/svList' does not scroll that way"},
    };
    for (const Case& c : cases) {
        eng::SceneObject* root = eng::SceneObject::Create("UIFixture");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::GraphicRaycaster>();
        c.fill(*root);
        h.Frame();
        eng::UiPresser presser([&h] { h.Frame(); }, [&h](double s) { h.RunFor(s); });
        const std::vector<std::string> problems = SweepProblems(*root, "UIFixture", presser);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << ::testing::PrintToString(problems);
            EXPECT_EQ(PressOneReached(*root, "UIFixture", presser), "") << c.what;
        } else {
            EXPECT_TRUE(std::find(problems.begin(), problems.end(), c.problem) != problems.end())
                << c.what << ": " << ::testing::PrintToString(problems);
        }
        eng::DestroyImmediate(root);
    }
}

/// The sweep covers the program's dialogs: each library's, the flow's and the framework's.
TEST(EveryDialogRegistry, HoldsTheDialogsOfEveryLibrary) {
    const std::vector<std::string> names = RegisteredClasses();
    const std::set<std::string> all(names.begin(), names.end());
    EXPECT_EQ(all.size(), names.size()) << "short names are unique";
    for (const char* name : {"UILoading", "UIPopupTips", "UILogin", "UIPopupRate", "UIPopItem", "UIGuideMain",
                             "UIHallMain", "UICampaign", "UIHeroDetails", "UIBattleControl"}) {
        EXPECT_TRUE(all.contains(name)) << name;
    }
}

}  // namespace
}  // namespace wendle::test
