// The hall's dialogs: each is registered under its own name and reached through its instance while open.
#include <gtest/gtest.h>

#include "hall/HallDialogs.h"
#include "hall/MapSceneUI.h"
#include "hall/UIPopupLevelUp.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

class HallDialogsTest : public FrameworkTest {
protected:
    HallDialogsTest() { RegisterHallDialogs(); }

    /// Opens T by its registered name: its instance is the open dialog until it is disposed.
    template <class T>
    void OpensAndGoes(const char* name) {
        SCOPED_TRACE(name);
        ASSERT_NE(DialogRegistry::Find(name), nullptr);
        EXPECT_EQ(T::Instance(), nullptr);
        T* ui = Open<T>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(T::Instance(), ui);
        ui->Dispose();
        EXPECT_EQ(T::Instance(), nullptr);
    }
};

TEST_F(HallDialogsTest, EachDialogIsRegisteredAndItsInstanceIsTheOpenOne) {
    OpensAndGoes<MapSceneUI>("MapSceneUI");
    OpensAndGoes<UIPopupLevelUp>("UIPopupLevelUp");
}

}  // namespace
}  // namespace wendle::test
