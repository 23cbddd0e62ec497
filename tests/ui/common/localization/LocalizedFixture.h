// Test support for the localized components: widgets on a canvas and the text service with
// language tables loaded from an in-memory package.
#pragma once

#include <map>
#include <string>

#include "engine/routine/RoutineRunner.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {

class LocalizedTest : public WidgetTest {
protected:
    /// Offers `configured`, loads the table of `device` from a package holding `tables`.
    void Start(const char* configured, LanguageType device, const std::map<std::string, std::string>& tables) {
        std::map<std::string, std::string> files;
        for (const auto& [lang, text] : tables) {
            files[TableLocation(lang)] = TableAsset(text);
        }
        AddPackage(std::move(files));
        Localization::SetCfgLanguages(configured);
        SetDeviceLanguage(device);
        Load();
    }
    /// Switches to `language` and loads its table (the texts change: `DataChgDlg` fires).
    void SwitchTo(LanguageType language) {
        ASSERT_TRUE(Loc().SetLanguage(language));
        Load();
    }
    /// Names the current language without a table and tells the components (`DataChgDlg`).
    void NameLanguage(const char* name) {
        Loc().SetCurrentLanguage(name);
        Loc().NotifyDataChange();
    }
};

}  // namespace wendle::test
