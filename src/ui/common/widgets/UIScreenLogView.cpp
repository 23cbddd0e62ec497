// The screen log's view component.
#include "ui/common/widgets/UIScreenLogView.h"

#include "ui/common/widgets/UIScreenLog.h"

namespace wendle {

// Passes the late-frame tick and the button clicks to the current log, testing `HasInstance` first
// because `Instance` would otherwise make one.
void UIScreenLogView::LateUpdate() {
    if (UIScreenLog::HasInstance()) {
        UIScreenLog::Instance()->Refresh();
    }
}

void UIScreenLogView::OnClear() {
    if (UIScreenLog::HasInstance()) {
        UIScreenLog::Instance()->Clear();
    }
}

void UIScreenLogView::OnPauseResume() {
    if (UIScreenLog::HasInstance()) {
        UIScreenLog::Instance()->OnClickPauseResume();
    }
}

// The log's teardown also destroys the object this view sits on, so nothing may follow the call.
void UIScreenLogView::OnClose() {
    if (UIScreenLog::HasInstance()) {
        UIScreenLog::Instance()->OnClickClose();
    }
}

}  // namespace wendle
