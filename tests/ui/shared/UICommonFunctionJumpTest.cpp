// The feature shortcut: it fills its hall button for a known function and passes the setters on.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "ui/shared/UIHallMainBtnPort.h"

namespace wendle::test {
namespace {

/// Knows the functions of `known`.
class KnownFunctions final : public FunctionMgrPort {
public:
    // The known function answers with an optional that holds 0, and any other id with an empty
    // one. Presence is therefore what tells them apart: 0 here is a found function, not a missing
    // one.
    std::optional<int32_t> GetBaseFuncID(int32_t funcID) override {
        return funcID == known ? std::optional<int32_t>(0) : std::nullopt;
    }
    int32_t known = 10010;
};

/// Records each call as text, with the button it was for.
class RecordingButtons final : public UIHallMainBtnPort {
public:
    void Show(eng::Component& btn, int32_t funcID) override { Note(btn, "show:" + std::to_string(funcID)); }
    void SetParam(eng::Component& btn, const std::vector<std::any>& args) override {
        Note(btn, "param:" + std::to_string(args.size()));
    }
    void SetRedInfo(eng::Component& btn, int32_t funcID, const std::string& key) override {
        Note(btn, "red:" + std::to_string(funcID) + ":" + key);
    }
    void SetShowRed(eng::Component& btn, bool value) override {
        Note(btn, std::string("showRed:") + (value ? "1" : "0"));
    }
    void SetLockState(eng::Component& btn, bool isUnlock) override {
        Note(btn, std::string("lock:") + (isUnlock ? "1" : "0"));
    }
    // A wrong button fails the test but the call is still recorded, because the check is an
    // EXPECT; the list then shows what was asked as well.
    void Note(eng::Component& btn, std::string what) {
        EXPECT_EQ(&btn, expected);
        calls.push_back(std::move(what));
    }
    std::vector<std::string> calls;
    eng::Component* expected = nullptr;
};

/// A stand-in for the hall button component the layout references.
class ButtonStandIn final : public eng::Component {};

class UICommonFunctionJumpTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so both ports receive live objects. The
    // destructor body empties the ports again while those objects still exist, which keeps one
    // test's fakes from answering in the next.
    UICommonFunctionJumpTest() {
        FunctionMgrPort::Install(functions);
        UIHallMainBtnPort::Install(buttons);
    }
    ~UICommonFunctionJumpTest() override {
        FunctionMgrPort::Install(nullptr);
        UIHallMainBtnPort::Install(nullptr);
    }
    /// A jump made as a layout makes it: fields set before it wakes.
    UICommonFunctionJump* Make(int32_t funcID) {
        eng::SceneObject* o = eng::SceneObject::Create("goJump");
        // Inactive while it is assembled, since a component added to an active object would wake
        // at once, before funcID and funcBtn are set.
        o->SetActive(false);
        auto* btn = eng::SceneObject::Create("funcBtn", o)->AddComponent<ButtonStandIn>();
        // Must be set before the object is activated: waking already sends the show call, and Note
        // compares its button with this one.
        buttons->expected = btn;
        auto* jump = o->AddComponent<UICommonFunctionJump>();
        jump->funcID = funcID;
        jump->funcBtn = btn;
        o->SetActive(true);
        return jump;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<KnownFunctions> functions = std::make_shared<KnownFunctions>();
    std::shared_ptr<RecordingButtons> buttons = std::make_shared<RecordingButtons>();
};

TEST_F(UICommonFunctionJumpTest, AKnownFunctionFillsTheButtonAndTheSettersPassOn) {
    UICommonFunctionJump* jump = Make(10010);
    EXPECT_TRUE(jump->HasFuncData());
    jump->SetParam({std::any(1), std::any(2)});
    jump->SetRedInfo("dot");
    jump->SetShowRed(true);
    jump->SetGray(false);
    // The first entry comes from waking alone, the others from the setters in order. The id 10010
    // in the red entry is supplied by the jump, as the test passes only "dot".
    EXPECT_EQ(buttons->calls,
              (std::vector<std::string>{"show:10010", "param:2", "red:10010:dot", "showRed:1", "lock:0"}));
}

TEST_F(UICommonFunctionJumpTest, AnUnknownOrUnsetFunctionShowsNothingAndBindsNoRedDot) {
    for (int32_t id : {0, -4, 777}) {
        // The recorder is shared by all three rounds, so each starts with an empty list; Make also
        // points it at the round's new button.
        buttons->calls.clear();
        UICommonFunctionJump* jump = Make(id);
        EXPECT_FALSE(jump->HasFuncData()) << id;
        jump->SetRedInfo("dot");
        jump->SetGray(true);
        // The exact list proves two absences: no show on waking and no red entry for SetRedInfo.
        // The gray state is passed on even without function data.
        EXPECT_EQ(buttons->calls, (std::vector<std::string>{"lock:1"})) << id;
    }
}

}  // namespace
}  // namespace wendle::test
