// The recording panels of the alliance screen tests: under the names of the tabs' panels that have no screen of their
// own yet, before any test registers the alliance dialog, and over the real ones for the tests that ask.
#include "alliance/ui/AllianceUiFixture.h"

#include "alliance/ui/UIAlliance.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle::test {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<RecordingTabPanel<2>>("UIAllianceBoss"); });
    return true;
}();

}  // namespace

void UseRecordingPanels() {
    eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    table.Register<RecordingTabPanel<0>>("UIAllianceBaseInfo");
    table.Register<RecordingTabPanel<2>>("UIAllianceBoss");
    table.Register<RecordingTabPanel<3>>("UIAllianceWarCom");
    table.Register<RecordingTabPanel<4>>("UIAllianceMessage");
}

void AllianceUiTest::InstallDialogPort() { UIAlliance::InstallPort(); }

}  // namespace wendle::test
