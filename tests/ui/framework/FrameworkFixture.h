// Test support for the dialog framework: an engine with the loop objects of the start-up, the
// dialog manager in its global slot, and dialogs synthesised from their widget tables.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/app/Screen.h"
#include "events/catalog/CEvent.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::test {

/// A dialog that counts what reached it.
class Probe : public CGameUI {
public:
    int awakes = 0;         ///< on-creation hooks
    int enables = 0;        ///< `OnUIEnable` calls
    int disables = 0;       ///< `OnUIDisable` calls
    std::vector<int> tabs;  ///< `OnDefaultTab` arguments
    bool mainFace = false;  ///< set `IsMainFace` on creation

    void OnUIEnable() override { ++enables; }
    void OnUIDisable() override { ++disables; }
    void OnDefaultTab(int32_t tab) override { tabs.push_back(tab); }

protected:
    void Awake() override {
        CGameUI::Awake();
        ++awakes;
    }
};

#define WENDLE_TEST_DIALOG(NAME, LAYER)                                                      \
    class NAME final : public Probe {                                                        \
    public:                                                                                  \
        [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::LAYER; } \
    }

WENDLE_TEST_DIALOG(UIA, MAIN_WINDOW);
WENDLE_TEST_DIALOG(UIB, DIALOGUE_WINDOW);
WENDLE_TEST_DIALOG(UIC, DIALOGUE_WINDOW);
WENDLE_TEST_DIALOG(UISub, SUB_WINDOW);
WENDLE_TEST_DIALOG(UIMsg1, MESSAGE_BOX);
WENDLE_TEST_DIALOG(UIMsg2, MESSAGE_BOX);
WENDLE_TEST_DIALOG(UIFree, FREE_UI);
WENDLE_TEST_DIALOG(UIGuide, FREE_UI);

/// The hall's main screen.
class UIFace final : public Probe {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

protected:
    void Awake() override {
        Probe::Awake();
        IsMainFace = true;
    }
};

#undef WENDLE_TEST_DIALOG

/// Registers the test dialogs (once per process).
inline void RegisterTestDialogs() {
    const std::vector<eng::WidgetRow> widgets = eng::WidgetTable({"btnClose", "txtTitle"});
    DialogRegistry::Register<UIA, CGameUI>("Test/UIA", true, widgets);
    DialogRegistry::Register<UIB, CGameUI>("Test/UIB", true, widgets);
    DialogRegistry::Register<UIC, CGameUI>("Test/UIC", true, widgets);
    DialogRegistry::Register<UISub, CGameUI>("Test/UISub", true, widgets);
    DialogRegistry::Register<UIMsg1, CGameUI>("Test/UIMsg1", true, widgets);
    DialogRegistry::Register<UIMsg2, CGameUI>("Test/UIMsg2", true, widgets);
    DialogRegistry::Register<UIFree, CGameUI>("Test/UIFree", true, widgets);
    DialogRegistry::Register<UIGuide, CGameUI>("Test/UIGuide", true, widgets);
    DialogRegistry::Register<UIFace, CGameUI>("Test/UIFace", true, widgets);
}

/// The program's 1920 x 1080 screen, the object manager with the asset loader, the routine engine and the
/// dialog manager (its purge timer started), as the start-up makes them.
class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() {
        RegisterTestDialogs();
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        mgr->StartTimer();
    }

    /// Opens `T` and steps frames until it shows (at most 10); the dialog, or null.
    template <class T>
    T* Open(std::shared_ptr<UIContex> ctx = nullptr) {
        mgr->OpenUI<T>(std::move(ctx));
        h.RunUntil([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }, 10);
        return mgr->Get<T>();
    }
    /// Opens the dialog registered as `name` by that name, as the game states do, with `payload` as its context's
    /// payload; steps frames until `T::Instance` is set (at most 10).
    template <class T>
    T* OpenByName(const char* name, std::any payload = {}) {
        mgr->OpenUI(name, std::make_shared<UIContex>(std::move(payload)), false);
        h.RunUntil([] { return T::Instance() != nullptr; }, 10);
        return T::Instance();
    }
    /// Opens T by its registered name: its instance is the open dialog, on `layer`, until it is disposed.
    template <class T>
    void OpensAndGoes(const char* name, const CUILayer& layer) {
        SCOPED_TRACE(name);
        ASSERT_NE(DialogRegistry::Find(name), nullptr);
        EXPECT_EQ(T::Instance(), nullptr);
        T* ui = OpenByName<T>(name);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(mgr->Get(name), ui);
        EXPECT_EQ(ui->GetLayer(), &layer);
        ui->Dispose();
        EXPECT_EQ(T::Instance(), nullptr);
    }
    /// Runs `routine` on the routine engine; `*ended` turns true when it has run to its end.
    static void RunRoutine(eng::Routine routine, std::shared_ptr<bool> ended) {
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }
    /// The short names of a stack, bottom first.
    static std::vector<std::string> StackNames(const std::vector<eng::Ref<CGameUI>>& stack) {
        std::vector<std::string> out;
        for (const auto& r : stack) {
            out.push_back(r ? r->Name() : std::string("<gone>"));
        }
        return out;
    }
    /// The objects under the UI root.
    size_t RootChildren() { return mgr->uiParent()->ChildCount(); }

    eng::test::EngineHarness h;
    CObjectManager objs;
    CUIManager* mgr = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace wendle::test
