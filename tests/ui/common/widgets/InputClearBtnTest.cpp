// The clear button of an input field: shown while there is text, and emptying the field.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ui/common/widgets/InputClearBtn.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Drives a clear button through typing, clicking and the loss of its component. SetUp builds a
// dialog with one input field, records each end-edit text in `ended`, and hangs a holder with a
// child button under the field. The tests then type or set text, let a frame pass and read the
// button's active state and the field's text.
class InputClearBtnTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"inputName"}));
        ASSERT_TRUE(root);
        field = root->FindChild("inputName")->GetComponent<eng::InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // The clear button sits on the field, at its right end, with its own image.
        eng::SceneObject* holder = eng::SceneObject::Create("goClear", &field->GameObject());
        holder->AddComponent<eng::RectTransform>();
        eng::SceneObject* btnObj = eng::SceneObject::Create("btnClear", holder);
        auto* rt = btnObj->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({30, 30});
        btnObj->AddComponent<eng::Image>();
        btnObj->AddComponent<eng::Button>();
        // Added last, when the field above and the button below already exist: the first test
        // expects Input and Btn to be filled though nothing here assigns them.
        clear = holder->AddComponent<InputClearBtn>();
        btn = btnObj;
    }

    eng::SceneObject* root = nullptr;
    eng::InputField* field = nullptr;
    eng::SceneObject* btn = nullptr;
    InputClearBtn* clear = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputClearBtnTest, TheButtonShowsWithTextAndClearsTheField) {
    EXPECT_EQ(clear->Input.get(), field);
    EXPECT_EQ(clear->Btn.get(), btn->GetComponent<eng::Button>());
    EXPECT_FALSE(btn->ActiveSelf());
    h.Frame();
    EXPECT_FALSE(btn->ActiveSelf());

    ASSERT_TRUE(ui.Click("inputName"));
    ui.Type("hello");
    h.Frame();
    EXPECT_EQ(field->text(), "hello");
    EXPECT_TRUE(btn->ActiveSelf());

    // Drops whatever was recorded while focusing and typing, so the entry checked below comes from
    // the clear click.
    ended.clear();
    ASSERT_TRUE(ui.Click("Dlg/inputName/goClear/btnClear"));
    EXPECT_EQ(field->text(), "");
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.back(), "");
    EXPECT_FALSE(btn->ActiveSelf());  // hidden by the late frame of the click's frame
}

TEST_F(InputClearBtnTest, ADestroyedClearComponentLeavesTheButtonHarmless) {
    eng::DestroyImmediate(clear);
    field->SetText("abc");
    // The button was hidden while the field was empty and its component is gone, so the test shows
    // it by hand before pressing.
    btn->SetActive(true);
    btn->GetComponent<eng::Button>()->Press();
    // The text survives the press, which shows the button no longer reaches the clearing code.
    EXPECT_EQ(field->text(), "abc");
}

}  // namespace
}  // namespace wendle
