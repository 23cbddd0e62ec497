// The pop-ups' lines.
#include "PopUpLog.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

/// The snapshot's text of the widget at `path`, or nothing when it is not drawn.
const std::string* TextAt(const eng::UiSnapshot& shot, const std::string& path) {
    // The pointer leads into the snapshot, so it must not outlive it. A widget drawn with an empty
    // text gives a pointer to an empty string, not null.
    const eng::UiSnapshotWidget* w = shot.Find(path);
    return w ? &w->text : nullptr;
}

// Texts come from the server: escaped and cut like every peer text on the console.
std::string Show(const std::string& text) { return eng::PeerText(text, 160); }

}  // namespace

PopUpLog::PopUpLog(eng::Engine& engine) : frame_(engine.Loop().Add(eng::Phase::EndOfFrame, [this] { Step(); })) {}

void PopUpLog::Step() {
    UIPopupTips* tip = UIPopupTips::Instance();
    UIPopupMessage* msg = UIPopupMessage::Instance();
    UIPopupDialog* dlg = UIPopupDialog::Instance();
    const bool tipShown = tip && tip->IsShow();
    const bool msgShown = msg && msg->IsShow();
    const bool dlgShown = dlg && dlg->IsShow();
    // The remembered texts are tested too: in the first frame after a pop-up closes they still
    // hold something, so the steps run once more and clear them. Without that, the same text shown
    // again later would not be printed.
    if (!tipShown && !msgShown && !dlgShown && tip_.empty() && lines_.empty() && dialog_.empty()) {
        return;  // nothing to read: no snapshot
    }
    const eng::UiSnapshot shot = eng::UiSnapshot::Capture();
    StepTip(shot, tipShown);
    StepMessages(shot, msgShown);
    StepDialog(shot, dlgShown);
}

void PopUpLog::StepTip(const eng::UiSnapshot& shot, bool shown) {
    eng::Text* label = shown ? UIPopupTips::Instance()->_txtTips : nullptr;
    // A tip fades in from nothing: it is printed once drawn, and a replacing tip, which starts
    // from nothing again, is printed anew.
    const std::string* text = label ? TextAt(shot, label->GameObject().Path()) : nullptr;
    if (!text) {
        tip_.clear();
        return;
    }
    // The raw text is compared and kept, so two tips that differ only past the cut made by Show
    // still count as two.
    if (*text != tip_) {
        tip_ = *text;
        std::printf("tip: %s\n", Show(tip_).c_str());
    }
}

void PopUpLog::StepMessages(const eng::UiSnapshot& shot, bool shown) {
    std::map<std::string, int> now;
    UIPopupMessage* msg = UIPopupMessage::Instance();
    if (shown && msg->_traRoot) {
        // The closing slash limits the match to widgets below the root; a sibling whose name
        // merely starts the same is left out.
        const std::string prefix = msg->_traRoot->GameObject().Path() + "/";
        for (const eng::UiSnapshotCanvas& canvas : shot.canvases) {
            for (const eng::UiSnapshotWidget& w : canvas.widgets) {
                if (w.kind == "Text" && w.path.starts_with(prefix)) {
                    ++now[w.text];
                }
            }
        }
    }
    // The same text can stand on screen several times, so the counts are compared: from 1 before
    // to 3 now, i runs over 1 and 2 and two lines are printed. A count that falls prints nothing.
    // Entries exist only when `shown` was true, so msg is not null here.
    for (const auto& [text, count] : now) {
        const auto was = lines_.find(text);
        for (int i = was == lines_.end() ? 0 : was->second; i < count; ++i) {
            int style = static_cast<int>(EMessageTipsStyle::IDLE);
            for (const auto& item : msg->showData()) {
                if (item->Msg == text) {
                    style = static_cast<int>(item->Style);
                }
            }
            std::printf("message (style %d): %s\n", style, Show(text).c_str());
        }
    }
    // Replaced, not merged: a text that has left the screen is forgotten and is printed again when
    // it returns.
    lines_ = std::move(now);
}

void PopUpLog::StepDialog(const eng::UiSnapshot& shot, bool shown) {
    if (!shown) {
        dialog_.clear();
        return;
    }
    const std::string root = UIPopupDialog::Instance()->GameObject().Path() + "/";
    const std::string* title = TextAt(shot, root + "txtTitle");
    const std::string* desc = TextAt(shot, root + "txtDesc");
    std::string line = (title ? Show(*title) : std::string()) + " | " + (desc ? Show(*desc) : std::string());
    // Gives a line such as "Leave | Are you sure? [Yes] [No]". An undrawn button adds nothing; a
    // drawn one without a label adds empty brackets.
    for (const char* btn : {"0", "1"}) {
        if (shot.Find(root + "btn" + btn)) {
            const std::string* label = TextAt(shot, root + "txt" + btn);
            line += " [" + (label ? Show(*label) : std::string()) + "]";
        }
    }
    if (line != dialog_) {
        dialog_ = line;
        std::printf("confirmation: %s\n", dialog_.c_str());
    }
}

}  // namespace wendle::app
