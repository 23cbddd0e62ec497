// The routine shared by the dialogs that callers open and then await until the dialog exists.
#pragma once

#include <memory>
#include <utility>

#include "engine/routine/Routine.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"

namespace wendle {

/// Opens `T` with `context` and yields a frame at a time (at least one) until `T::Instance` is set. Without a
/// dialog manager nothing can ever open, so the routine ends at once.
template <class T>
eng::Routine OpenDialogRoutine(std::shared_ptr<UIContex> context, bool needwait) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    T::RegisterClass();
    mgr->OpenUI<T>(std::move(context), needwait);
    do {
        co_await eng::NextFrame{};
    } while (!T::Instance());
}

}  // namespace wendle
