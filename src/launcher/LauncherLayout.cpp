// The launcher's layouts: authored ones from the default package, else synthesised.
#include "launcher/LauncherLayout.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "launcher/UISystem.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {

// Picks one of two sources for a screen's layout, spreads the wait over frames, and then treats
// both results alike: canvases get their camera and the callback gets the root. The choice depends
// on whether the package contains the location, not on whether loading succeeds, so a layout that
// is present but broken ends in a null root and is not replaced by a synthesised one.
eng::Routine LoadLauncherLayout(std::string location, std::string rootName, std::vector<eng::WidgetRow> widgets,
                                std::function<void(eng::SceneObject*)> done) {
    eng::Package* package = eng::AssetSystem::Get().DefaultPackage();
    // The exact name wins; the suffix is tried only when that is absent, so "a/b" becomes
    // "a/b.layout" just when the package holds the latter alone.
    if (package && !package->Contains(location) && package->Contains(location + ".layout")) {
        location += ".layout";
    }
    eng::SceneObject* root = nullptr;
    if (package && package->Contains(location)) {
        eng::AssetHandle handle = package->LoadAssetAsync(location);
        // A handle that turns invalid also ends the wait, which would otherwise go on for a load
        // that never finishes.
        while (!handle.IsDone() && handle.IsValid()) {
            co_await eng::NextFrame{};
        }
        // The asset is taken out before the handle is given up, and parsed afterwards through this
        // pointer.
        eng::AssetPtr asset = handle.AssetObject();
        handle.Release();
        if (!asset) {
            eng::Logger::Write(eng::LogType::Warning, "launcher: the layout " + location + " did not load");
        } else if (auto node = eng::ParseLayout(asset->Bytes()); !node) {
            eng::Logger::Write(eng::LogType::Warning,
                               "launcher: the layout " + location + " is broken: " + node.error());
        } else {
            root = eng::LayoutBuilder::Build(*node, UISystem::UIParent());
        }
    } else {
        // Without a package one frame passes; with one, a count of 3 waits three frames and 0
        // waits none.
        for (int i = package ? package->LoadFrames() : 1; i > 0; --i) {
            co_await eng::NextFrame{};
        }
        eng::LayoutNode node = eng::SynthesizeLayout(rootName, widgets, UILink::SynthesisOptions());
        eng::LayoutComponent canvas;
        canvas.type = "Canvas";
        eng::LayoutComponent caster;
        caster.type = "GraphicRaycaster";
        // Both go ahead of the components the synthesised root already has, canvas first.
        node.components.insert(node.components.begin(), {canvas, caster});
        root = eng::LayoutBuilder::Build(node, UISystem::UIParent());
    }
    if (root) {
        UISystem* ui = UISystem::Instance();
        std::vector<eng::Canvas*> canvases;
        root->GetComponentsInChildren<eng::Canvas>(canvases, true);
        for (eng::Canvas* c : canvases) {
            // A canvas that brings its own camera keeps its sorting layer too.
            if (!c->WorldCamera()) {
                c->SetWorldCamera(ui ? ui->Camera : nullptr);
                c->SetSortingLayerName("Default");
            }
        }
    }
    // Also called with a null root, so the caller learns of a failure.
    if (done) {
        done(root);
    }
}

}  // namespace wendle
