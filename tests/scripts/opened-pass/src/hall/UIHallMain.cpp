// A fixture source: every way a name reaches the dialogs, and names that only look opened.
#include "hall/UIHallMain.h"

namespace wendle {
namespace {

constexpr const char* kMarquee = "UIMarquee";

struct Opener {
    int button;
    const char* dialog;
    bool wait;
};
constexpr Opener kOpeners[] = {{1, "UIArenaDialog", false}, {2, "UIRank", true}};

void OpenByName(std::string_view name, bool wait = false) { DialogsPort::Current()->OpenUI(name, nullptr, wait); }

void OpenOnTab(int tab, const char* dialog) { OpenByName(std::string_view(dialog), tab > 0); }

template <class T>
void OpenSide() {
    CUIManager::Current()->OpenUI<T>(nullptr, false);
}

}  // namespace

void UIHallMain::Open(const char* name, bool wait) { CUIManager::Current()->OpenUI(name, nullptr, wait); }

void UIHallMain::OnClick(bool vip) {
    // OpenUI("UICommented") is a comment, and "OpenUI(\"UIQuoted\")" a literal.
    DialogsPort::Current()->OpenUI("UIStore", nullptr, false);
    DialogsPort::Current()->OpenUI(vip ? "UIStore" : "wendle::UIAlliance", nullptr, false);
    if (DialogsPort::Current()->IsUIOpen(kMarquee)) {
        DialogsPort::Current()->DisposeUI(kMarquee);
    }
    OpenByName(UIHallMain::kQuestDialogThatTheQuestIconOpensAsItsChapterPageWhenPressed);
    OpenOnTab(2, "UIHeroDetails");
    const char* name = vip ? "UIArenaDialog" : "UIStore";
    OpenByName(name);
    for (const Opener& o : kOpeners) {
        OpenByName(o.dialog, o.wait);
    }
    Open("UIHallMail", false);  // not built yet: listed
    CUIManager::Current()->OpenUI<UIShop>(nullptr, false);
    CUIManager::Current()->OpenUI(DialogRegistry::Of<UIVipDialog>(), nullptr, false);
    OpenSide<UISideDialog>();
    file.Open("notes.txt");     // another object's Open
    link->Get("UINotADialog");  // a widget, not a dialog
}

}  // namespace wendle
