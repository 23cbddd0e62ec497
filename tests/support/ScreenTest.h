// The set-up the screen libraries' tests share: the pop-up fixture with a canvas and a click driver, tables entered
// from JSON text, layouts synthesised from widget tables, and the reads of a label's text, a picture and a shown flag.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {

/// The pop-up fixture with a canvas under which a screen test builds its layouts, and a driver that clicks them.
class ScreenTest : public PopupTest {
protected:
    ScreenTest() {
        // The program's screen (the framework's fixture sets it too): a screen's layout is laid out for it, and a
        // press off it is refused.
        eng::Screen::Get().width = kScreenWidth;
        eng::Screen::Get().height = kScreenHeight;
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }

    /// Enters table `T` from its JSON text as the config load would.
    template <class T>
    static void AddTable(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    /// A layout of `widgets` under a root `name`, its names in the root's `UILink`, built under the canvas.
    eng::SceneObject* Build(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }

    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    /// The sprite name given to `img` ("" when none).
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    static constexpr int kScreenWidth = 1920;   ///< the program's screen, in pixels
    static constexpr int kScreenHeight = 1080;  ///< the program's screen, in pixels

    eng::SceneObject* canvas = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
