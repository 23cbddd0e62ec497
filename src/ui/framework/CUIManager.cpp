// The dialog manager.
#include "ui/framework/CUIManager.h"

#include <exception>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Package.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/HookFailureScope.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBuilder.h"
#include "events/catalog/CEvent.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIGuidePort.h"
#include "ui/framework/UIWaiting.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// Opens dialogs by class, keeps them registered by slot and name, and decides which are visible.
// An open request passes the tutorial gate and the loading mark, then either shows the registered
// dialog at once or runs LoadUIRes, which obtains a layout, builds the object, registers it and
// shows it. Showing and hiding come back through OnUIShow and OnUIClose, which move dialogs
// between the shown, covered and free stacks. Registration and stacking are separate: Remove
// leaves the stacks alone, and they prune dead entries themselves. A timer disposes dialogs left
// hidden, and Clear drops everything.
constexpr std::string_view kLoadingName = "UILoading";  // always allowed during the tutorial
constexpr std::string_view kGuideName = "UIGuide";      // the tutorial overlay's registered name

// Read again at each use rather than kept, so a routine resuming after a wait sees the loader of
// that moment. It can be null, and callers test for that.
std::shared_ptr<AssetsLoader> Loader() { return Global::asset_loader_plus(); }

// The boot sequence sits below the dialog framework: it makes the manager by its registered
// name and starts its purge timer through the registry.
[[maybe_unused]] const bool kTypeRegistered = [] {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    reg.Register<CObject>();
    reg.Register<CLoopObject, CObject>();
    reg.Register<CUIManager, CLoopObject>();
    reg.AddMethod<CUIManager>("StartTimer", &CUIManager::StartTimer);
    return true;
}();

// Null without an engine. RequestLayout takes a null package as one that holds nothing.
eng::Package* PackageFor(bool useDefault) {
    if (!eng::Engine::Current()) {
        return nullptr;
    }
    eng::AssetSystem& assets = eng::AssetSystem::Get();
    return useDefault ? assets.DefaultPackage() : assets.GetPackage(AssetsLoader::kBasePackage);
}

/// Where a dialog's layout comes from: an authored asset of the package (the path itself or the
/// path as a layout file), or, for the class's own path that no package holds, its widget table.
struct LayoutSource {
    ResLoadHandle handle;     ///< the authored layout's load
    bool synthesise = false;  ///< build the layout from the class's table
    int64_t readyFrame = 0;   ///< the frame in which a synthesised layout is answered
};

// Tries the path as given, then with the layout extension. Building from the widget table needs
// all of these: nothing held, the class's own path, its own marker and a running engine. A
// replacement path that is missing therefore goes to the loader and can fail there instead of
// silently giving the class's default look. Without a loader the returned handle is invalid.
LayoutSource RequestLayout(const CUIManager::LoadContext& lc) {
    LayoutSource src;
    eng::Package* package = PackageFor(lc.useDefaultPkg);
    std::string location = lc.path;
    if (package && !package->Contains(location)) {
        const std::string asLayout = location + std::string(TemplateObject::kExtension);
        if (package->Contains(asLayout)) {
            location = asLayout;
        }
    }
    const bool held = package && package->Contains(location);
    const bool ownPath = lc.type && lc.path == DialogRegistry::ResKey(*lc.type);
    if (!held && ownPath && DialogRegistry::OwnMarker(*lc.type) && eng::Engine::Current()) {
        src.synthesise = true;
        const int frames = package ? package->LoadFrames() : 1;
        // With frameCount at 100 and LoadFrames giving 2, the layout is answered in frame 102;
        // without a package it is answered in frame 101.
        src.readyFrame = eng::Time::frameCount() + frames;
        return src;
    }
    if (std::shared_ptr<AssetsLoader> loader = Loader()) {
        src.handle = loader->AsyncLoad(location, lc.useDefaultPkg);
    }
    return src;
}

/// The synthesised layout of a class: its widgets under a root with a canvas that casts rays.
eng::SceneObject* BuildSynthesised(const eng::TypeInfo& type, const std::string& name, eng::SceneObject* parent) {
    eng::LayoutNode node = eng::SynthesizeLayout(name, DialogRegistry::Widgets(type), UILink::SynthesisOptions());
    // Built inactive, so the dialog's component, context and name can be attached before Show
    // activates the object.
    node.active = false;
    eng::LayoutComponent canvas;
    canvas.type = "Canvas";
    eng::LayoutComponent caster;
    caster.type = "GraphicRaycaster";
    node.components.insert(node.components.begin(), {canvas, caster});
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(node, parent, &problems);
    for (const std::string& p : problems) {
        eng::Logger::Write(eng::LogType::Warning, "CUIManager: layout of " + name + ": " + p);
    }
    return root;
}

/// The synthesised layout of a page class: it fills the area it is attached to, laid out for that area's size.
eng::LayoutNode PageLayout(const eng::TypeInfo& type, const std::string& name, const eng::SceneObject& area) {
    eng::SynthesisOptions options = UILink::SynthesisOptions();
    if (const auto* rt = dynamic_cast<const eng::RectTransform*>(&area.transform())) {
        const eng::Rect r = rt->rect();
        // An area without a size yet, such as 600 by 0, keeps the default synthesis size; 600 by
        // 400 replaces it. Laying out for a zero side would leave the widgets no room.
        if (r.width > 0 && r.height > 0) {
            options.size = {r.width, r.height};
        }
    }
    options.fillParent = true;
    return eng::SynthesizeLayout(name, DialogRegistry::Widgets(type), options);
}

/// Shows `ui` for an open request, or runs its `OnUIEnable` again when it is shown. When that throws (its creation or
/// enable hook, its default tab, or a hook of its layout's widgets), the dialog is closed and disposed with one error
/// line naming it and the reason, and false is returned.
bool ShowForOpen(CGameUI* ui) {
    const std::string name = ui->Name();
    std::string failure;
    {
        // A hook of the dialog (or of a widget of its layout) that throws while it shows is this open's failure; the
        // scene leaves it to the scope, so it is logged once, here.
        eng::HookFailureScope scope(ui->GameObject());
        // Chosen before the call, since Show itself changes what IsShow answers and the log must
        // name the step that was really taken.
        const char* step = ui->IsShow() ? "OnUIEnable" : "Show";
        try {
            if (ui->IsShow()) {
                ui->OnUIEnable();
            } else {
                ui->Show();
            }
        } catch (const std::exception& e) {
            failure = std::string(step) + " threw: " + e.what();
        } catch (...) {
            failure = std::string(step) + " threw";
        }
        // An exception caught above wins over failures the scope collected, and of those only the
        // first is reported. The object is named only when it is not the dialog's own, so a
        // failing child widget can be told from the root.
        if (failure.empty() && !scope.Failures().empty()) {
            const eng::HookFailure& f = scope.Failures().front();
            failure = (f.objectName == name ? std::string() : "'" + f.objectName + "' ") + f.hook + " threw" +
                      (f.reason.empty() ? std::string() : ": " + f.reason);
        }
    }
    if (failure.empty()) {
        return true;
    }
    eng::Logger::Write(eng::LogType::Error, "ui open error : " + name + ": " + failure + "; the dialog is closed");
    // A half-opened dialog is not kept: closing it brings back what it covered, disposing it frees its slot and name,
    // so the next open of any dialog (this one too) starts afresh. What its hooks throw meanwhile is part of the
    // failure already logged.
    eng::HookFailureScope quiet(ui->GameObject());
    eng::Ref<CGameUI> ref(ui);
    try {
        ui->Close();
        // Close runs hooks and events that may destroy the dialog, so the reference is tested
        // before Dispose. The catch below does the same, because disposal must follow even when
        // closing throws.
        if (ref) {
            ui->Dispose();
        }
    } catch (...) {
        if (ref) {
            ui->Dispose();
        }
    }
    return false;
}

}  // namespace

// Every slot exists from the start and the vector never grows, so a number from index_pool can
// index it directly. The pool must therefore have the same limit, MAX_UI_COUNT.
CUIManager::CUIManager() : CLoopObject(LoopName<CUIManager>()) { uis.resize(MAX_UI_COUNT); }

// Ends the token that the purge timer's callback holds, so a timer outliving the manager does
// nothing instead of calling into a destroyed object.
CUIManager::~CUIManager() { life_->End(); }

// Null when no manager is set or the global one is of another class; dialogs test it in their
// enable, disable and dispose paths.
CUIManager* CUIManager::Current() { return dynamic_cast<CUIManager*>(Global::uimgr()); }

// ---- marks ----

void CUIManager::MarkLoading(const std::string& name) {
    // Marks are per class name, not per path: while one open of a class is under way, another with
    // a different layout path is refused too.
    if (same_loading.contains(name)) {
        return;
    }
    if (!spareMarks_.empty()) {
        // Reusing nodes keeps a cached open from allocating.
        auto node = std::move(spareMarks_.back());
        spareMarks_.pop_back();
        // A map key may be changed only while its node is outside the map, which is why the spare
        // node is renamed here and inserted afterwards.
        node.key() = name;
        node.mapped() = true;
        same_loading.insert(std::move(node));
        return;
    }
    same_loading[name] = true;
}

void CUIManager::UnmarkLoading(std::string_view name) {
    auto it = same_loading.find(name);
    if (it == same_loading.end()) {
        return;
    }
    auto node = same_loading.extract(it);
    // At most eight spare nodes are kept; further ones are freed with the local node handle.
    if (spareMarks_.size() < 8) {
        spareMarks_.push_back(std::move(node));
    }
}

bool CUIManager::IsLoading(std::string_view name) const { return same_loading.contains(name); }

// ---- opening ----

void CUIManager::OpenUI(Type uitype, std::shared_ptr<UIContex> context, bool needwait) {
    if (!uitype) {
        return;
    }
    if (!IsCanOpenInGuide(uitype)) {
        // The empty key records that the request came by class, and ReOpenCacheUI uses it to pick
        // the matching overload when the request is replayed.
        guideCacheUIs_.push_back(GuideCacheUI{uitype, {}, true, std::move(context), needwait});
        return;
    }
    const ClassMemo& memo = MemoOf(uitype);
    // A class without a path, or one already loading, drops the request together with its context;
    // nothing is queued for later.
    if (memo.path.empty() || IsLoading(uitype->simpleName)) {
        return;
    }
    LoadContext lc;
    lc.type = uitype;
    lc.path = memo.path;
    lc.useDefaultPkg = memo.useBundle;
    if (context && !context->OtherResKey.empty()) {
        // Only the path is replaced. The package choice stays the class's, and so does the name,
        // so a dialog of this class that is already registered is reused whatever path the context
        // gives.
        lc.path = context->OtherResKey;
    }
    lc.context = std::move(context);
    lc.needwait = needwait;
    OpenResolved(lc, true);
}

void CUIManager::OpenUI(Type uitype, std::string_view resKey, bool bUseDefaultPkg, std::shared_ptr<UIContex> context,
                        bool needwait) {
    if (!uitype) {
        return;
    }
    if (!IsCanOpenInGuide(uitype)) {
        guideCacheUIs_.push_back(
            GuideCacheUI{uitype, std::string(resKey), bUseDefaultPkg, std::move(context), needwait});
        return;
    }
    // The loading test uses the class name, so it also guards against a running open that was
    // started by class alone.
    if (resKey.empty() || IsLoading(uitype->simpleName)) {
        return;
    }
    LoadContext lc;
    lc.type = uitype;
    lc.path = std::string(resKey);
    lc.useDefaultPkg = bUseDefaultPkg;
    lc.context = std::move(context);
    lc.needwait = needwait;
    OpenResolved(lc, true);
}

void CUIManager::OpenUI(std::string_view name, std::shared_ptr<UIContex> context, bool needwait) {
    const eng::TypeInfo* type = DialogRegistry::Find(name);
    if (!type) {
        eng::Logger::Write(eng::LogType::Warning, "CUIManager: no dialog class " + std::string(name));
        return;
    }
    OpenUI(type, std::move(context), needwait);
}

const CUIManager::ClassMemo& CUIManager::MemoOf(Type type) {
    // The path and package choice are looked up once per class and then kept, so later changes to
    // either are not seen by this manager.
    auto it = memo_.find(type);
    if (it == memo_.end()) {
        ClassMemo m;
        m.path = DialogRegistry::ResKey(*type);
        m.useBundle = ResourceConfigAttribute::GetUseBundle(type);
        it = memo_.emplace(type, std::move(m)).first;
    }
    return it->second;
}

void CUIManager::OpenResolved(LoadContext& lc, bool fromCache) {
    lc.name = lc.type->simpleName;
    // Marked before any hook can run, so a dialog that asks for its own class while it is being
    // shown is refused rather than opened twice. Each way out of the open must remove the mark, or
    // the class could not be opened again.
    MarkLoading(lc.name);
    if (fromCache && OpenCachedNow(lc)) {
        return;
    }
    Execute(LoadUIRes(std::move(lc)));
}

bool CUIManager::OpenCachedNow(const LoadContext& lc) {
    // The routine would finish inside the call: no frame to wait, no indicator, nothing to
    // preload. Running the same steps here spares the routine's frame.
    if ((lc.context && lc.context->openNextFrame) || lc.needwait || Global::UIdisposed()) {
        return false;
    }
    auto it = names.find(lc.name);
    if (it == names.end()) {
        return false;
    }
    CGameUI* ui = it->second;
    if (const std::vector<std::string> assets = ui->PreloadAssets(); NeedPreloadAssets(assets)) {
        return false;
    }
    // Set before showing, since activation hands this context's tab to OnDefaultTab. When the
    // dialog is already visible, ShowForOpen runs only OnUIEnable, so the tab is not applied.
    ui->uicontext = lc.context;
    ShowForOpen(ui);
    UnmarkLoading(lc.name);
    return true;
}

void CUIManager::Execute(eng::Routine r) {
    // The manager's own driver runs the loads, so they end with the manager.
    StartCoroutine(std::move(r));
}

// Closes the indicator only for requests that opened it, so one request does not close the
// indicator of another.
void CUIManager::FinishLoad(const LoadContext& lc) {
    UnmarkLoading(lc.name);
    if (lc.needwait) {
        UIWaiting::WaitingClose();
    }
}

// Takes its context by value because the caller's copy is gone by the time the routine resumes.
// After every wait it checks again that the UI still stands, and the paths that end early undo
// what they hold: the mark, the indicator, the load and the object made.
eng::Routine CUIManager::LoadUIRes(LoadContext lc) {
    if (lc.context && lc.context->openNextFrame) {
        co_await eng::NextFrame{};
    }
    if (lc.needwait) {
        UIWaiting::Waiting(std::string(UIWaiting::DefaultHint), 2);
    }
    if (Global::UIdisposed()) {
        UnmarkLoading(lc.name);
        co_return;
    }
    if (auto it = names.find(lc.name); it != names.end()) {
        // Held by reference rather than pointer: the purge timer or another caller may dispose the
        // dialog while its assets load, and the test after the wait then skips the showing.
        eng::Ref<CGameUI> ui(it->second);
        ui->uicontext = lc.context;
        std::vector<std::string> assets = ui->PreloadAssets();
        if (NeedPreloadAssets(assets)) {
            co_await PreloadInnerAssets(std::move(assets));
        }
        if (!Global::UIdisposed() && ui) {
            ShowForOpen(ui.get());
        }
        FinishLoad(lc);
        co_return;
    }

    LayoutSource src = RequestLayout(lc);
    // An invalid handle means that no load was started, so waiting for it to finish would be
    // pointless.
    if (!src.synthesise && !src.handle.IsValid()) {
        FinishLoad(lc);
        co_return;
    }
    if (src.synthesise) {
        const int64_t ready = src.readyFrame;
        eng::Until wait{[ready] { return eng::Time::frameCount() >= ready; }};
        co_await std::move(wait);
    } else {
        ResLoadHandle h = src.handle;
        eng::Until wait{[h] { return h.IsDone(); }};
        co_await std::move(wait);
    }
    if (Global::UIdisposed()) {
        // No dialog owns the load yet, so it must be let go here.
        src.handle.Release();
        FinishLoad(lc);
        co_return;
    }

    // Whatever the open makes is destroyed or released on every path that does not register
    // it, so a failed open leaves no orphan, no live handle and no loading mark.
    eng::Ref<eng::SceneObject> made;
    // These references read as null once their object is destroyed, which lets the clean-up below
    // tell a dialog still to be disposed from one already gone.
    eng::Ref<CGameUI> dialog;
    try {
        eng::SceneObject* parent = uiParent();
        eng::SceneObject* go = nullptr;
        if (src.synthesise) {
            go = BuildSynthesised(*lc.type, lc.name, parent);
        } else {
            auto tmpl = src.handle.ObjectAs<TemplateObject>();
            if (!tmpl || !tmpl->root()) {
                // A load can finish without giving a usable layout. Throwing leads to the catch
                // below, which logs it, and the unregistered path then cleans up.
                throw std::runtime_error("no layout at " + lc.path);
            }
            go = eng::Instantiate(*tmpl->root(), &parent->transform());
            if (go) {
                // Hidden until it is complete, like a built layout. The table check after it only
                // warns, so a layout missing a widget still opens.
                go->SetActive(false);
                for (const std::string& p : eng::CheckLayout(*go, DialogRegistry::Widgets(*lc.type))) {
                    eng::Logger::Write(eng::LogType::Warning, "CUIManager: layout of " + lc.name + ": " + p);
                }
            }
        }
        if (!go) {
            throw std::runtime_error("the layout of " + lc.name + " could not be built");
        }
        made = go;
        std::vector<eng::Canvas*> canvases;
        // Inactive objects are included because the whole layout is inactive at this point;
        // otherwise no canvas would be found. A canvas that brings its own camera keeps it and its
        // sorting layer.
        go->GetComponentsInChildren<eng::Canvas>(canvases, true);
        for (eng::Canvas* c : canvases) {
            if (!c->WorldCamera()) {
                c->SetWorldCamera(Global::uiCamera());
                c->SetSortingLayerName("Default");
            }
        }
        eng::Component* comp = DialogRegistry::AddTo(*lc.type, *go);
        // A registered class that is not a dialog gives null here; nothing is registered then, and
        // the object is destroyed through made.
        dialog = dynamic_cast<CGameUI*>(comp);
        if (dialog) {
            if (auto* link = go->GetComponent<UILink>(); link && !link->sprites.empty()) {
                dialog->sprites = link->sprites;
            }
            dialog->uicontext = lc.context;
            // The name must be set before Add, which uses it as the registration key.
            dialog->SetName(lc.name);
            dialog->SetAssHandle(src.handle);
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("ui open error : ") + e.what());
    }

    bool registered = false;
    if (dialog) {
        // Preloading comes before registration, so nobody can find the dialog by name until its
        // assets are there. The loading mark keeps a second open of the class out meanwhile.
        std::vector<std::string> assets = dialog->PreloadAssets();
        if (NeedPreloadAssets(assets)) {
            co_await PreloadInnerAssets(std::move(assets));
        }
        // Torn down while preloading: not registered, so cleaned up below like a failed open.
        if (dialog && !Global::UIdisposed()) {
            try {
                // Passing true makes Add register without showing, so that the showing goes
                // through ShowForOpen and its failure handling.
                Add(dialog.get(), true);
                // Add returns silently when all slots are taken, and the index still at -1 is the
                // only sign of it.
                registered = dialog && dialog->index >= 0;
            } catch (const std::exception& e) {
                eng::Logger::Write(eng::LogType::Error, std::string("ui open error : ") + e.what());
            }
            // Registered, it shows unless preloaded; a dialog whose showing throws is closed and disposed.
            if (registered && !lc.isPreload && !ShowForOpen(dialog.get())) {
                registered = false;
            }
        }
    }
    if (!registered) {
        if (dialog) {
            // ShowForOpen may already have disposed the dialog; a second Dispose then only clears
            // the context and returns.
            dialog->Dispose();
        } else if (made) {
            eng::Destroy(made.get());
        }
        src.handle.Release();
        FinishLoad(lc);
        co_return;
    }

    UnmarkLoading(lc.name);
    if (lc.needwait) {
        ++loadTimes_;
        // The indicator normally closes one frame after the dialog shows, but every tenth
        // successful waiting open closes it at once. With lastReleaseTime at 20, counts 21 to 29
        // wait a frame, and 30 closes directly and becomes the new mark.
        if (loadTimes_ - lastReleaseTime >= 10) {
            lastReleaseTime = loadTimes_;
            UIWaiting::WaitingClose();
        } else {
            co_await eng::NextFrame{};
            UIWaiting::WaitingClose();
        }
    }
}

// ---- registry ----

void CUIManager::Add(CGameUI* ui, bool isPreload) {
    if (!ui || !index_pool.CanAlloc()) {
        return;
    }
    const int slot = index_pool.Alloc();
    // Each refusal gives the slot back before throwing, so a failed registration does not shrink
    // the pool. Names are unique, so two dialogs of one class cannot be registered under the same
    // name.
    if (uis[static_cast<size_t>(slot)]) {
        index_pool.Free(slot);
        throw UIManagerError("[CUIManager] ui index:" + std::to_string(slot) + " is already in use");
    }
    if (names.contains(ui->Name())) {
        index_pool.Free(slot);
        throw UIManagerError("[CUIManager] ui name:" + ui->Name() + " is already exist");
    }
    uis[static_cast<size_t>(slot)] = ui;
    names[ui->Name()] = ui;
    ui->index = slot;
    // Shown only after the slot, name and index are set, so hooks that look the dialog up by name
    // find it.
    if (!isPreload) {
        ui->Show();
    }
}

void CUIManager::Remove(CGameUI* ui) {
    // While the manager is being disposed, Clear resets the tables as a whole. The index test
    // makes a repeated call harmless: the slot is not freed twice, which could hand it to two
    // dialogs.
    if (disposing || !ui || ui->index < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(ui->index);
    if (slot < uis.size() && uis[slot].get() == ui) {
        uis[slot] = nullptr;
    }
    // The entry is erased only when it points to this dialog, so another one registered under the
    // same name is kept.
    if (auto it = names.find(ui->Name()); it != names.end() && it->second == ui) {
        names.erase(it);
    }
    index_pool.Free(ui->index);
    ui->index = -1;
}

CGameUI* CUIManager::Get(std::string_view name) const {
    auto it = names.find(name);
    return it == names.end() ? nullptr : it->second;
}

// Lists live dialogs in slot order, hidden ones included. The pointers are plain, so they should
// not be kept across anything that may dispose a dialog.
std::vector<CGameUI*> CUIManager::Registered() const {
    std::vector<CGameUI*> out;
    for (const auto& r : uis) {
        if (CGameUI* ui = r.get()) {
            out.push_back(ui);
        }
    }
    return out;
}

// ---- stacks ----

void CUIManager::Prune(Stack& s) {
    // Remove does not touch the stacks, so destroyed dialogs leave them only here. The stack walks
    // read GetLayer on entries, which makes pruning first a precondition.
    std::erase_if(s, [](const eng::Ref<CGameUI>& r) { return !r.IsAlive(); });
}

void CUIManager::PruneStacks() {
    Prune(show_stack_);
    Prune(back_stack_);
    Prune(free_stack_);
}

bool CUIManager::Contains(const Stack& s, const CGameUI* ui) {
    for (const auto& r : s) {
        if (r.get() == ui) {
            return true;
        }
    }
    return false;
}

void CUIManager::Erase(Stack& s, const CGameUI* ui) {
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->get() == ui) {
            s.erase(it);
            return;
        }
    }
}

void CUIManager::OnUIShow(CGameUI* ui) {
    const CUILayer* layer = ui->GetLayer();
    if (!layer) {
        return;
    }
    PruneStacks();
    if (layer->isFree()) {
        Erase(free_stack_, ui);
        swap_stack_.clear();
        // Keeps the free stack sorted by layer, with the newest on top among equals. Showing a
        // FREE_UI dialog over a MESSAGE_BOX sets the box aside, pushes the dialog and puts the box
        // back, so Top still finds the box for the back key.
        while (!free_stack_.empty() && CUILayer::Greater(free_stack_.back()->GetLayer(), layer)) {
            swap_stack_.push_back(free_stack_.back());
            free_stack_.pop_back();
        }
        free_stack_.emplace_back(ui);
        while (!swap_stack_.empty()) {
            free_stack_.push_back(swap_stack_.back());
            swap_stack_.pop_back();
        }
        OnUIStackChange();
        return;
    }
    // OnUIClose pushes a returning dialog here before calling Show, so that nested call ends at
    // once instead of closing other dialogs.
    if (Top(show_stack_) == ui) {
        return;
    }
    Erase(back_stack_, ui);
    while (!show_stack_.empty()) {
        eng::Ref<CGameUI> entry = show_stack_.back();
        // Only strictly lower layers stay visible. MAIN_FACE 1:0 is less than DIALOGUE_WINDOW 1:2,
        // so it stays. Against MAIN_WINDOW 1:1 the weights 0 and 1 differ in parity and are
        // unordered, so Less is false and the main face is covered.
        if (CUILayer::Less(entry->GetLayer(), layer)) {
            break;
        }
        show_stack_.pop_back();
        // Pushed before Close, because closing calls OnUIClose for the entry, and finding it on
        // top of the covered stack is how that call knows it is being covered and must bring
        // nothing back.
        back_stack_.push_back(entry);
        entry->Close();
    }
    show_stack_.emplace_back(ui);
    OnUIStackChange();
}

void CUIManager::OnUIClose(CGameUI* ui) {
    if (Global::UIdisposed()) {
        return;
    }
    const CUILayer* layer = ui->GetLayer();
    if (!layer) {
        return;
    }
    PruneStacks();
    if (layer->isFree()) {
        Erase(free_stack_, ui);
        OnUIStackChange();
        return;
    }
    if (ui->CloseWithoutBack) {
        OnUICloseWithoutBack(ui);
        OnUIStackChange();
        return;
    }
    // The dialog was just covered by OnUIShow, which is still working on the stacks; this close
    // must leave them as they are.
    if (Top(back_stack_) == ui) {
        return;
    }
    Erase(show_stack_, ui);
    while (!back_stack_.empty()) {
        eng::Ref<CGameUI> g = back_stack_.back();
        back_stack_.pop_back();
        if (!g) {
            continue;
        }
        // An entry of a lower layer was not covered by this dialog, so it goes back on the stack
        // and the walk ends.
        if (CUILayer::Less(g->GetLayer(), layer)) {
            back_stack_.push_back(g);
            break;
        }
        // Closing a MAIN_WINDOW over a covered MAIN_FACE finds the shown stack empty, so the face
        // is pushed and shown, and as 1:1 equals 1:0 the walk stops there. An entry that cannot
        // come back leaves the stacks but stays registered, hidden.
        if (CanBack(g.get())) {
            show_stack_.push_back(g);
            g->Show();
            if (CUILayer::Equal(g->GetLayer(), layer)) {
                break;
            }
        }
    }
    OnUIStackChange();
}

void CUIManager::OnUICloseWithoutBack(CGameUI* ui) {
    if (Top(back_stack_) == ui) {
        return;
    }
    Erase(show_stack_, ui);
    while (!back_stack_.empty()) {
        eng::Ref<CGameUI> g = back_stack_.back();
        back_stack_.pop_back();
        if (!g) {
            continue;
        }
        // Entries above the main face or a lower layer are dropped from the stack without being
        // shown; only the main face can return. When something still shown is not below it, the
        // main face goes back to being covered.
        if (g->IsMainFace) {
            if (CanBack(g.get())) {
                show_stack_.push_back(g);
                g->Show();
            } else {
                back_stack_.push_back(g);
            }
            return;
        }
        if (CUILayer::Less(g->GetLayer(), ui->GetLayer())) {
            back_stack_.push_back(g);
            return;
        }
    }
}

bool CUIManager::CanBack(CGameUI* ui) const {
    CGameUI* top = Top(show_stack_);
    if (!top) {
        return true;
    }
    // Strictly greater, so an equal or unordered layer does not return: with a DIALOGUE_WINDOW 1:2
    // on top, neither 1:0 nor 1:1 qualifies.
    return CUILayer::Greater(ui->GetLayer(), top->GetLayer());
}

void CUIManager::OnUIStackChange() {
    // Sent only while a stacked dialog is shown, and it names the one now on top; changes in the
    // free stack send it again for the same dialog.
    if (CGameUI* top = Top(show_stack_)) {
        CEventManager::FireEvent(EventSender(this), CEvent::FreezeSceneCamera(eng::Ref<CGameUI>(top)));
    }
}

// ---- queries and bulk operations ----

CGameUI* CUIManager::GetPopWindow() const { return Top(show_stack_); }

bool CUIManager::ContainsPopWindow() const {
    if (CGameUI* top = Top(show_stack_); top && !top->IsMainFace) {
        return true;
    }
    CGameUI* free = Top(free_stack_);
    // Looking at the top is enough, since the sorting in OnUIShow keeps message boxes above
    // FREE_UI dialogs. A FREE_UI dialog alone does not count as a pop-up.
    return free && free->GetLayer() && free->GetLayer()->isDialogue();
}

bool CUIManager::ProcessBack() {
    // A message box takes the back action before any stacked dialog. The false result means there
    // was nothing to go back from: no dialog, or the main face on top.
    if (CGameUI* free = Top(free_stack_); free && free->GetLayer() && free->GetLayer()->isDialogue()) {
        free->Back();
        return true;
    }
    CGameUI* top = Top(show_stack_);
    if (!top || top->IsMainFace) {
        return false;
    }
    top->Back();
    return true;
}

bool CUIManager::AllowProcessBack() {
    // Picks the dialog in the same order as ProcessBack, so the one asked is the one that would go
    // back. The two methods must change together.
    if (CGameUI* free = Top(free_stack_); free && free->GetLayer() && free->GetLayer()->isDialogue()) {
        return free->AllowClose();
    }
    CGameUI* top = Top(show_stack_);
    if (!top || top->IsMainFace) {
        return true;
    }
    return top->AllowClose();
}

void CUIManager::CloseDialogues() {
    Prune(free_stack_);
    Stack taken;
    // The stack is emptied into a local one first, because each Close calls OnUIClose, which edits
    // free_stack_ during the loop.
    taken.swap(free_stack_);
    while (!taken.empty()) {
        eng::Ref<CGameUI> ui = taken.back();
        taken.pop_back();
        const CUILayer* l = ui ? ui->GetLayer() : nullptr;
        if (l && (l->isDialogue() || l->isFree()) && !ui->isIgnoreClose) {
            ui->Close();
        }
    }
}

void CUIManager::CloseAll(bool isContentFree) {
    Prune(show_stack_);
    CGameUI* top = Top(show_stack_);
    if (!top || top->IsMainFace || top->isIgnoreClose) {
        return;
    }
    if (!top->GetLayer()->isFree() || isContentFree) {
        // Closes just the top dialog, but without back: the covered ones under it are dropped by
        // OnUICloseWithoutBack until it reaches the main face or a lower layer.
        top->CloseAbsolute();
    }
}

void CUIManager::ReturnToMainUI() {
    CloseDialogues();
    // Runs after the pop-ups are closed, so no message box is left over the main screen.
    CloseAll(true);
}

// ---- tutorial gating ----

bool CUIManager::IsCanOpenInGuide(Type uitype) const {
    CGameUI* guide = Get(kGuideName);
    if (!guide || !guide->IsShow()) {
        return true;
    }
    const std::vector<std::string> allowed = UIGuidePort::Current()->GuideNeedUI(*guide);
    // An empty list puts no limit on opening, so the gate works only while the overlay is visible
    // and names dialogs. The loading screen passes even when the list leaves it out.
    if (allowed.empty()) {
        return true;
    }
    if (!uitype) {
        return false;
    }
    if (uitype->simpleName == kLoadingName) {
        return true;
    }
    for (const std::string& n : allowed) {
        if (n == uitype->simpleName) {
            return true;
        }
    }
    return false;
}

void CUIManager::ReOpenCacheUI() {
    if (guideCacheUIs_.empty()) {
        return;
    }
    GuideCacheUI first = guideCacheUIs_.front();
    // Cleared before opening, because a request that is still gated is cached again by OpenUI and
    // must not be wiped. Only the oldest cached request is replayed; the others are dropped.
    guideCacheUIs_.clear();
    if (!first.resKey.empty()) {
        OpenUI(first.uitype, first.resKey, first.bUseDefaultPkg, first.context, first.needwait);
    } else {
        OpenUI(first.uitype, first.context, first.needwait);
    }
}

// ---- preloading ----

bool CUIManager::NeedPreloadAssets(const std::vector<std::string>& assets) const {
    std::shared_ptr<AssetsLoader> loader = Loader();
    for (const std::string& a : assets) {
        // Without a loader any non-empty path counts as missing. That sends the open through the
        // routine, where the preload skips what it cannot load and the dialog still shows.
        if (!a.empty() && (!loader || !loader->IsLoadedAsset(a))) {
            return true;
        }
    }
    return false;
}

eng::Routine CUIManager::PreloadInnerAssets(std::vector<std::string> assets) {
    co_await eng::NextFrame{};
    for (const std::string& a : assets) {
        // Fetched for each asset, as the loader may have changed during the previous wait. Assets
        // load one after another, and one that cannot be started is skipped, so it does not hold
        // back the dialog.
        std::shared_ptr<AssetsLoader> loader = Loader();
        if (a.empty() || !loader || loader->IsLoadedAsset(a)) {
            continue;
        }
        ResLoadHandle h = loader->AsyncLoadFromCache(a);
        if (!h.IsValid()) {
            continue;
        }
        eng::Until wait{[h] { return h.IsDone(); }};
        co_await std::move(wait);
    }
}

eng::Routine CUIManager::PreLoadUIAsync(std::string uipath) {
    co_await eng::NextFrame{};
    std::shared_ptr<AssetsLoader> loader = Loader();
    if (!loader || uipath.empty()) {
        co_return;
    }
    // Makes no dialog and leaves no loading mark, so an open of the same path may run beside it.
    ResLoadHandle h = loader->AsyncLoadFromCache(uipath);
    if (!h.IsValid()) {
        co_return;
    }
    eng::Until wait{[h] { return h.IsDone(); }};
    co_await std::move(wait);
}

eng::Routine CUIManager::PreLoadUI(std::string uiPath) { co_await PreLoadUIAsync(std::move(uiPath)); }

// ---- pages ----

void CUIManager::AttachUI(std::string_view ui_name, CGameUI* hostUI, eng::SceneObject* attachRoot,
                          std::string repResKey, std::shared_ptr<UIContex> ctx) {
    const eng::TypeInfo* type = DialogRegistry::Find(ui_name);
    if (!type) {
        eng::Logger::Write(eng::LogType::Warning, "CUIManager: no page class " + std::string(ui_name));
        return;
    }
    AttachUI(type, hostUI, attachRoot, std::move(repResKey), std::move(ctx));
}

void CUIManager::AttachUI(Type type, CGameUI* hostUI, eng::SceneObject* attachRoot, std::string repResKey,
                          std::shared_ptr<UIContex> ctx) {
    if (!type) {
        return;
    }
    std::string path = repResKey.empty() ? DialogRegistry::ResKey(*type) : std::move(repResKey);
    // The host and root are passed as references because either can be destroyed while the page
    // loads. The path is settled here: the caller's key when given, else the class's own.
    Execute(AttachRoutine(type, std::move(path), eng::Ref<CGameUI>(hostUI), eng::Ref<eng::SceneObject>(attachRoot),
                          std::move(ctx)));
}

eng::Routine CUIManager::AttachRoutine(Type type, std::string path, eng::Ref<CGameUI> host,
                                       eng::Ref<eng::SceneObject> root, std::shared_ptr<UIContex> ctx) {
    // Filled only as far as RequestLayout needs it. Pages take no loading mark and no
    // registration, so the same page class can be attached to several hosts at once.
    LoadContext lc;
    lc.type = type;
    lc.path = path;
    lc.name = type->simpleName;
    LayoutSource src = RequestLayout(lc);
    if (src.synthesise) {
        const int64_t ready = src.readyFrame;
        eng::Until wait{[ready] { return eng::Time::frameCount() >= ready; }};
        co_await std::move(wait);
    } else if (src.handle.IsValid()) {
        ResLoadHandle h = src.handle;
        eng::Until wait{[h] { return h.IsDone(); }};
        co_await std::move(wait);
    }
    bool kept = false;
    // If the host or the area is gone after the wait, nothing is built and the load is released
    // below.
    if (!Global::UIdisposed() && root && host) {
        eng::SceneObject* go = nullptr;
        if (src.synthesise) {
            go = eng::LayoutBuilder::Build(PageLayout(*type, lc.name, *root), root.get());
        } else if (auto tmpl = src.handle.ObjectAs<TemplateObject>(); tmpl && tmpl->root()) {
            go = eng::Instantiate(*tmpl->root(), &root->transform());
        }
        if (go) {
            go->SetName(lc.name);
            eng::Component* comp = DialogRegistry::AddTo(*type, *go);
            auto* page = dynamic_cast<UIAttach*>(comp);
            if (page) {
                // From here the page owns the load, so kept stops the release at the end. The
                // handle and context are set before the host is told, so OnAttachUI can use them.
                page->SetAssHandle(src.handle);
                page->uicontext = ctx;
                kept = true;
            }
            host->OnAttachUI(page);
        }
    }
    if (!kept) {
        src.handle.Release();
    }
    co_await eng::NextFrame{};
}

// ---- life ----

eng::SceneObject* CUIManager::uiParent() {
    // The reference goes null when the parent object is destroyed, for example with its scene; the
    // next open then finds or makes another one.
    if (eng::SceneObject* p = uiParent_.get()) {
        return p;
    }
    eng::SceneObject* found = eng::SceneObject::Find("UI");
    if (!found) {
        found = eng::SceneObject::Create("UI");
        found->transform().SetPosition(eng::Vector3{0, 0, 0});
    }
    uiParent_ = found;
    return found;
}

GameTimer* CUIManager::gameTimer() const { return dynamic_cast<GameTimer*>(gameTimer_.get()); }

void CUIManager::StartTimer() {
    if (eng::Component* old = gameTimer_.get()) {
        // Starting again replaces the earlier timer, so two purges do not run side by side.
        eng::Destroy(&old->GameObject());
    }
    std::shared_ptr<eng::LifeToken> life = life_;
    GameTimer* t = GameTimer::StartTimer(
        DISPOS_TIME, false, false,
        [this, life](GameTimer& sender) {
            if (life->IsAlive()) {
                ClearByTime(sender);
            }
        },
        "UIClearTimer");
    gameTimer_ = t;
}

void CUIManager::ClearByTime(GameTimer& sender) {
    (void)sender;
    if (disposing) {
        return;
    }
    const float now = GameTimer::time();
    std::vector<eng::Ref<CGameUI>> snapshot;
    for (const auto& r : uis) {
        if (r) {
            // Disposing a dialog runs its hooks and changes uis, so the walk uses a copy whose
            // references show which dialogs have died meanwhile.
            snapshot.push_back(r);
        }
    }
    for (const eng::Ref<CGameUI>& r : snapshot) {
        CGameUI* ui = r.get();
        // The age counts from the latest activation, not from the hiding. A dialog shown longer
        // than DISPOS_TIME ago and hidden just now can therefore go at this tick.
        if (!ui || ui->IsShow() || ui->IsMainFace || now - ui->showTime < DISPOS_TIME) {
            continue;
        }
        const CUILayer* l = ui->GetLayer();
        // Covered dialogs stay, because closing the one above them will show them again; FREE_UI
        // ones are not pop windows and stay too.
        if (!l || !l->isPopWindow() || Contains(back_stack_, ui)) {
            continue;
        }
        // Frees the slot and name first; the Remove inside Dispose then finds index -1 and does
        // nothing.
        Remove(ui);
        ui->Dispose();
    }
}

void CUIManager::Clear() {
    for (auto& r : uis) {
        if (CGameUI* ui = r.get()) {
            // Emptied before Dispose, so hooks that run during disposal no longer find this dialog
            // in its slot.
            r = nullptr;
            ui->Dispose();
        }
        r = nullptr;
    }
    names.clear();
    show_stack_.clear();
    back_stack_.clear();
    swap_stack_.clear();
    free_stack_.clear();
    same_loading.clear();
    // A new pool makes all slots free again, including those of dialogs whose Remove returned
    // early because the manager is being disposed.
    index_pool = UniqueIndex(MAX_UI_COUNT);
    OnUIStackChange();
}

void CUIManager::Dispose(bool disposed) {
    // Set before the rest, so that the Remove calls made by the dialogs in Clear, and any purge
    // tick, return at once while the tables are being torn down.
    disposing = true;
    CLoopObject::Dispose(disposed);
    Clear();
}

}  // namespace wendle
