// Shared set-up of the alliance's small dialogs: the player 10001, a rank-4 officer of alliance 900, logged in
// against the local server's alliance-dialogs scenario with the alliance's record loaded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {

class AllianceDialogTest : public AllianceUiTest {
protected:
    static constexpr int64_t kOwn = 900;  ///< the player's alliance

    [[nodiscard]] const char* Scenario() const override { return "alliance-dialogs.json"; }

    void SetUp() override {
        AllianceUiTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        AllianceMgr::Instance()->UpdateAllianceData();
        ASSERT_TRUE(Wait([] {
            return AllianceMgr::Instance()->GetAllianceInfo() &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetUnionInfo") &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
        }));
    }

    /// Whether a message of `text` in `style` is shown or queued.
    static bool MessageShown(const std::string& text, EMessageTipsStyle style = EMessageTipsStyle::NORMAL) {
        for (const auto& [t, s] : PopupMessages()) {
            if (t == text && s == style) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace wendle::test
