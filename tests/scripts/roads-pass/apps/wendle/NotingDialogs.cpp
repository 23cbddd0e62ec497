// The noting dialogs: the name noted, the request passed on.
#include "NotingDialogs.h"
void NotingDialogs::OpenUI(std::string_view name, const DialogContext* context, bool needwait) {
    if (!name.empty()) {
        opened.emplace_back(name);
    }
    ForwardingDialogs::OpenUI(name, context, needwait);
}
