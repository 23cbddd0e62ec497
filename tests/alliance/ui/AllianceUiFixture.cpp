// The recording panels of the alliance screen tests, registered over the real tab panels for the tests that ask.
#include "alliance/ui/AllianceUiFixture.h"

#include "alliance/ui/UIAlliance.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle::test {
void UseRecordingPanels() {
    eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    table.Register<RecordingTabPanel<0>>("UIAllianceBaseInfo");
    table.Register<RecordingTabPanel<2>>("UIAllianceBoss");
    table.Register<RecordingTabPanel<3>>("UIAllianceWarCom");
    table.Register<RecordingTabPanel<4>>("UIAllianceMessage");
}

void AllianceUiTest::InstallDialogPort() { UIAlliance::InstallPort(); }

}  // namespace wendle::test
