// Fuzz target: mail links. Whatever the text, a link hands the browser only a "http://" or "https://" address
// without blanks or control characters, opens at most one dialog and only a registered one, and never both.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

class Recorder final : public FunctionUi {
public:
    bool OpenUI(const std::string& name, const std::string&, std::shared_ptr<UIContex>, bool) override {
        opened.push_back(name);
        return true;
    }
    bool HasDialogClass(const std::string& name) override { return name == "UIStore" || name == "uiMail"; }
    void OpenURL(const std::string& url) override { urls.push_back(url); }

    std::vector<std::string> opened, urls;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto ui = std::make_shared<Recorder>();
    FunctionUi::Install(ui);
    const std::string link(fuzz::AsText(data, size));
    FunctionMgr::Instance()->Skip(link);
    fuzz::Check(ui->opened.size() + ui->urls.size() <= 1, "a link opens one thing at most");
    for (const std::string& url : ui->urls) {
        fuzz::Check(url == link, "the browser gets the link as written");
        fuzz::Check(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0, "only web addresses");
        for (char c : url) {
            fuzz::Check(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) != 0x7f,
                        "no blank or control character reaches the browser");
        }
    }
    for (const std::string& name : ui->opened) {
        fuzz::Check(name == "UIStore" || name == "uiMail", "only a registered dialog opens");
    }
    FunctionUi::Install(nullptr);
    return 0;
}
