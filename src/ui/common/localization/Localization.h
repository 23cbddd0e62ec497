// The client's text service: the language it runs in, the languages the build offers, the
// language table of the current language, and the look-ups by key.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/routine/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/CallbackList.h"
#include "ui/common/fwd.h"
#include "ui/common/resources/ResourceSingleton.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

/// An extra text provider consulted before the language table (for instance texts that
/// the server delivers).
class ILocalizationExt {
public:
    virtual ~ILocalizationExt() = default;
    /// True, with `outStr` set, when the provider knows `key` in `language` (a language
    /// name such as "English").
    virtual bool GetText(std::string_view language, std::string_view key, std::string& outStr) = 0;
};

/// One text replacement of a build channel.
struct ReplaceCfgItem {
    std::string SourceStr;  ///< text to find
    std::string DestStr;    ///< text to put in its place
};

/// The replacements that apply to the listed build channels.
struct ChannelReplaceCfg {
    std::vector<std::string> Channels;  ///< channel ids
    std::vector<ReplaceCfgItem> Items;  ///< replacements, in order
};

/// Configuration texts with one column per language; the row "Language_Info" names the
/// language of each column.
using CfgTextTable = std::unordered_map<std::string, std::vector<std::string>>;

/// The text service, a resource singleton loaded from "Common/Localization" (automatic
/// creation). Look-ups read the current table in memory; a new table replaces the old one
/// in one step, only once it has been read whole. Main thread only.
class Localization : public ResourceSingleton<Localization>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view kResourceKey = "Common/Localization";                  ///< built-in resource key
    static constexpr std::string_view ResPath = "Assets/ArtResources/Configs/Localization";  ///< table assets
    static constexpr std::string_view _proKeyLanguage = "_use_language__";  ///< local setting of the chosen type

    Localization();
    ~Localization() override;

    // ---- serialized fields (defaults where the resource stores none) ----
    std::string DefaultLanguage = "Chinese";     ///< name used when the chosen type is not offered
    std::vector<ChannelReplaceCfg> ReplaceCfgs;  ///< text replacements per build channel

    // ---- notices ----
    CallbackList<> DataChgDlg;                         ///< the texts have changed
    CallbackList<const std::string&> LanguageChanged;  ///< `CurrentLanguage` changed, with the new name

    // ---- languages ----
    /// Stores the configured language list; true when it differs from the stored one.
    static bool SetCfgLanguages(std::string_view supLags);
    /// The configured language list.
    [[nodiscard]] static const std::string& CfgLanguages();

    /// The current language name ("Chinese", "English"; empty before the first setting).
    [[nodiscard]] const std::string& CurrentLanguage() const { return _curLanguage; }
    /// Sets the language name; fires `LanguageChanged` when it changes.
    void SetCurrentLanguage(std::string_view name);
    /// The current type (LanguageType::Unknown before the first setting).
    [[nodiscard]] LanguageType CurrentLanguageType() const { return _curLanguageType; }
    /// True when the current type is Chinese of any script (6, 40, 41).
    [[nodiscard]] static bool IsCurrentLanguageTypeIsChines();
    /// Display name of the current type, or empty when it is not offered.
    [[nodiscard]] std::string CurrentLanguageText() const;
    /// The short code of the current type that the login and notice requests send.
    [[nodiscard]] std::string CurLanguageSimple() const { return GetLanguageSimple(_curLanguageType); }
    /// The `CurLanguageSimple` code of a type.
    [[nodiscard]] std::string GetLanguageSimple(LanguageType language) const;
    /// The `CurrentLanguageSimple` code of the current type.
    [[nodiscard]] std::string CurrentLanguageSimple() const;
    /// Display name of the offered language with that `CurLanguageSimple` code; "English"
    /// when the code is unknown or its language is not offered.
    [[nodiscard]] std::string GetLanguageBySimple(std::string_view languageSimple) const;
    /// The offered languages (type, display name) in catalogue order.
    [[nodiscard]] const std::vector<std::pair<LanguageType, std::string>>& GetSupportLanguages();
    /// Switches the language type; true when switched. The table is not reloaded here.
    bool SetLanguage(LanguageType tp);
    /// Loads the table of the current language from the asset packages over frames; the
    /// caller runs it to its end. Fires `DataChgDlg` when a new table is in place.
    [[nodiscard]] eng::Routine LoadLanguage();
    /// Reloads the table at once from the packaged files; fires `DataChgDlg`.
    void ReloadLanguage();
    /// The language setting of the start, then `ReloadLanguage`.
    void ResetLanguages();
    /// Fires `DataChgDlg`.
    void NotifyDataChange();
    /// Whether `allTypes` holds the current type; writes two information lines to the log.
    static bool EnsureLauguageIn(std::span<const LanguageType> allTypes);

    /// Builds the channel replacement list and subscribes the reload to resource updates.
    void Initialize() override;
    /// Unsubscribes, forgets the language name and empties the tables.
    void Uninitialize() override;

    // ---- look-ups ----
    /// The text of a key. A key "k|a|b" formats the text of k with the Base64-decoded
    /// arguments a, b. With `showKey` and the debug switch on, a missing text shows the key.
    [[nodiscard]] static std::string GetText(std::string_view keyParam, bool showKey = true);
    /// The text of `formatKey` formatted with `args`; a failed formatting is logged and
    /// gives the unformatted text.
    [[nodiscard]] static std::string GetText(std::string_view formatKey, std::span<const text::FormatArg> args);
    template <class A0, class... Rest>
    requires(std::is_constructible_v<text::FormatArg, const A0&> &&
             !(sizeof...(Rest) == 0 && std::is_same_v<std::decay_t<A0>, bool>)) [[nodiscard]] static std::string
        GetText(std::string_view formatKey, const A0& a0, const Rest&... rest) {
        const text::FormatArg list[] = {text::FormatArg(a0), text::FormatArg(rest)...};
        return GetText(formatKey, std::span<const text::FormatArg>(list));
    }
    /// The plain look-up; empty when the key is empty or nothing is found.
    [[nodiscard]] static std::string GetTextSimple(std::string_view key);
    /// The plain look-up; false when nothing is found (the empty key is looked up too).
    static bool GetTextSimple(std::string_view key, std::string& outStr);
    /// The English table's text of the key, or nothing.
    [[nodiscard]] static std::optional<std::string> GetTextEnglish(std::string_view key);
    /// The same as `GetText(key, isArabic)`.
    [[nodiscard]] static std::string GetCfgText(std::string_view key, bool isArabic = true);
    /// The configuration text of the key in the current language's column.
    bool GetCfgTextImpl(std::string_view key, std::string& outStr) const;
    /// Makes `dic` the configuration text table (held, not copied).
    void InitCfgTxtDic(std::shared_ptr<CfgTextTable> dic) { _cfgTxtDic = std::move(dic); }
    /// Appends a provider (not owned; it must be unregistered before it goes), then fires `DataChgDlg`.
    void RegisterExtLocalization(ILocalizationExt* ext);
    /// Removes the first registration of the provider, then fires `DataChgDlg`.
    void UnregisterExtLocalization(ILocalizationExt* ext);
    /// Appends the texts of the keys that contain a match of the regular expression
    /// (ECMAScript); an invalid pattern throws std::regex_error.
    static void QueryTextByRegex(std::string_view pattern, std::vector<std::string>& result, bool ignoreEmpty = true);
    /// Appends the texts of the series keyPrefix_0 (or _1), _2, ... up to its first gap and
    /// at most `cnt` (100 when 0 or less).
    static void QueryTextByPrefix(std::string_view keyPrefix, std::vector<std::string>& result, bool ignoreEmpty = true,
                                  int cnt = 100, bool isArabic = false);
    /// The keys that contain `pattern` (case-sensitive), in table order.
    [[nodiscard]] static std::vector<std::string> FilterKeys(std::string_view pattern);
    /// "key/with/slashes: shortened|text" for each key that contains `pattern`, ignoring case.
    [[nodiscard]] static std::vector<std::string> FilterKeyValues(std::string_view pattern);
    /// The per-language picture "LocalizationTex/<language>/<key>" of the built-in resources.
    [[nodiscard]] static std::shared_ptr<Texture> GetTexture(std::string_view key);
    /// The per-language sprite "LocalizationTex/<language>/<key>" of the built-in resources, or null.
    [[nodiscard]] static std::shared_ptr<Sprite> GetSprite(std::string_view key);
    /// The discount label of a price factor (0.85 for 15 % off) in the current language.
    [[nodiscard]] static std::string GetDiscountText(double dis, bool br = false, int Size = 14);
    /// `src` with this build channel's replacements applied.
    [[nodiscard]] std::string ChannelReplacement(std::string_view src) const;

    /// The current table (never null).
    [[nodiscard]] const std::shared_ptr<const LanguageTable>& Table() const;

private:
    void InitSupportLanguages();
    void InitLangSetting();
    void GenerateReplaceTable();
    /// Providers first, then the table; false when nothing is found.
    bool PlainLookup(std::string_view key, std::string& out) const;
    /// Swaps in the table read from an asset's bytes; false (logged, nothing changed) when damaged.
    bool ApplyTableBytes(std::string_view bytes, std::string_view source);
    static eng::Routine LoadLanguageTask(std::shared_ptr<Localization> keep, Localization* self);

    struct Texts;  // the tables, the offered languages, the providers and the replacements

    std::string _curLanguage;                  // current language name; empty for none
    LanguageType _curLanguageType;             // current type; Unknown until the first setting
    std::shared_ptr<CfgTextTable> _cfgTxtDic;  // configuration text table, or none
    std::unique_ptr<Texts> texts_;             // never null
    eng::Subscription resUpdateToken_;         // subscription to resource updates while initialised
};

/// The device's language as the platform reports it (Unknown until start-up sets it, and again
/// after a global state reset).
[[nodiscard]] LanguageType GetDeviceLanguage();
void SetDeviceLanguage(LanguageType type);

}  // namespace wendle
