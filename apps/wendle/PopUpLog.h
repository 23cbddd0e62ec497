// The verbose client's lines of the shared pop-ups, read from the UI snapshot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace eng {
class Engine;
struct UiSnapshot;
}  // namespace eng

namespace wendle::app {

/// At the end of every frame in which a tip, the message stream or a confirmation dialog is
/// shown, reads what the snapshot draws of them and prints each tip, each new message line with
/// its style and each confirmation dialog (title, text, buttons) once, when it is shown.
class PopUpLog {
public:
    explicit PopUpLog(eng::Engine& engine);

    /// The step of one frame: prints what became visible since the last one.
    void Step();

private:
    void StepTip(const eng::UiSnapshot& shot, bool shown);
    void StepMessages(const eng::UiSnapshot& shot, bool shown);
    void StepDialog(const eng::UiSnapshot& shot, bool shown);

    eng::Subscription frame_;           ///< the end-of-frame hook
    std::string tip_;                   ///< the tip printed last; empty while none shows
    std::map<std::string, int> lines_;  ///< the message lines printed and still shown, by text
    std::string dialog_;                ///< the confirmation printed last; empty while none shows
};

}  // namespace wendle::app
