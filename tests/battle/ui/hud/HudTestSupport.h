// Test support for the battle HUD's widgets: config rows added to the config manager, widgets built from their
// declared layout fields, and the sprite a picture was given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {

/// Adds the rows of `json` (a table file's content) as the config file `file`.
template <class Table>
void AddConfigRows(const char* file, const std::string& json) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
}

/// Builds a layout named `name` under a new canvas holding one node per `widgets` entry; the layout's link.
inline UILink* BuildWidgets(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    std::vector<std::string> problems;
    eng::SceneObject* root =
        eng::LayoutBuilder::Build(eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    return root ? root->GetComponent<UILink>() : nullptr;
}

/// The sprite name given to `img` ("" when none).
inline std::string SpriteOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

/// The sprite folder given to `img` ("" when none).
inline std::string SpriteRootOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->DefaultRoot() : "";
}

/// Whether the object of `c` is active itself.
inline bool ShownSelf(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
inline bool ShownSelf(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace wendle::test
