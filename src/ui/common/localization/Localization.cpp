// The text service: languages, language tables and look-ups.
#include "ui/common/localization/Localization.h"

#include <algorithm>
#include <regex>

#include "engine/app/LocalSettings.h"
#include "engine/assets/AssetSystem.h"
#include "engine/codec/Base64.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/design/ResourceConfigAttribute.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/LanguageTable.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResUtility.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugConfig.h"
#include "util/log/DebugLogger.h"
#include "util/text/LineBreaks.h"
#include "util/text/LocalizedFormat.h"
#include "util/text/Utf8.h"

namespace wendle {

namespace {

// What the class keeps outside its instance: global state, so a reset starts it again.
struct LanguageState {
    // Runs the text service: it picks the client's language, loads that language's table and
    // answers text look-ups from it. InitLangSetting parses the configured list and settles the
    // type and name; LoadLanguage over several frames, or ReloadLanguage in one call, then reads
    // the asset of that name and swaps the table in through ApplyTableBytes. DataChgDlg announces
    // new texts, LanguageChanged a new language name. Look-ups through PlainLookup ask the
    // registered providers before the table. The device language and configured list sit in global
    // state and take effect when InitLangSetting next runs.
    LanguageType deviceLanguage = LanguageType::Unknown;  // as the platform reports it
    std::string cfgLanguages;                             // `_cfgLanguages`, the configured language list
};

LanguageState& State() { return eng::Global<LanguageState>(); }

// The class's resource marker and its built-in resource (the defaults of its fields, as no
// stored values are shipped) are part of the application.
[[maybe_unused]] const bool kRegistered = [] {
    // The lambda initialises a namespace-scope constant, so both registrations happen during
    // static initialisation, without an explicit call.
    eng::TypeRegistry::Global().AddMarker<Localization>(
        std::make_shared<ResourceConfigAttribute>(std::string(Localization::kResourceKey)));
    BuiltinResources::Ship(std::string(Localization::kResourceKey), [] { return std::make_shared<Localization>(); });
    return true;
}();

}  // namespace

// Defined here and held through a unique_ptr, so the class declaration needs none of these member
// types. _textDict is dereferenced without a null check, so "no table" must be stored as
// LanguageTable::Empty(), not null. The providers are raw pointers that are not owned: each has to
// stay alive until it is unregistered.
struct Localization::Texts {
    std::shared_ptr<const LanguageTable> _textDict = LanguageTable::Empty();  // current table
    std::vector<std::pair<std::string, std::string>> _englishtextList;        // cleared with the English table
    std::unordered_map<std::string, std::string> _englishtextDict;            // read by GetTextEnglish
    OfferedLanguages _supportLanguages;                                       // the offered languages, catalogue order
    std::vector<ILocalizationExt*> _extLocalizationList;                      // providers, registration order
    std::vector<ReplaceCfgItem> _channelReplaceList;                          // replacements of this channel
    std::optional<std::vector<std::pair<LanguageType, std::string>>> _supLagList;  // cached offered list
};

Localization::Localization() : _curLanguageType(LanguageType::Unknown), texts_(std::make_unique<Texts>()) {}

// Defaulted at this point because destroying the unique_ptr needs the complete Texts type.
Localization::~Localization() = default;

// The reference follows the member, so it shows the new table after a reload. Copy the shared_ptr
// to keep working on one table.
const std::shared_ptr<const LanguageTable>& Localization::Table() const { return texts_->_textDict; }

LanguageType GetDeviceLanguage() { return State().deviceLanguage; }

void SetDeviceLanguage(LanguageType type) { State().deviceLanguage = type; }

// ---------------------------------------------------------------- languages

bool Localization::SetCfgLanguages(std::string_view supLags) {
    (void)Instance();
    std::string& configured = State().cfgLanguages;
    // Returns true just when the stored list changes. The offered languages stay as they are until
    // InitSupportLanguages parses the new list.
    if (configured == supLags) {
        return false;
    }
    configured = std::string(supLags);
    return true;
}

const std::string& Localization::CfgLanguages() { return State().cfgLanguages; }

void Localization::SetCurrentLanguage(std::string_view name) {
    // Setting the same name again fires no callback. The callback runs after the name is stored,
    // so listeners already read the new one.
    if (_curLanguage == name) {
        return;
    }
    _curLanguage = std::string(name);
    LanguageChanged.Invoke(_curLanguage);
}

bool Localization::IsCurrentLanguageTypeIsChines() {
    Localization* self = Instance();
    if (!self) {
        return false;
    }
    LanguageType t = self->_curLanguageType;
    return t == LanguageType::Chinese || t == LanguageType::ChineseSimplified || t == LanguageType::ChineseTraditional;
}

std::string Localization::CurrentLanguageText() const {
    // Null when the current type is not on offer, for example Unknown before InitLangSetting; the
    // text is then empty.
    const OfferedLanguage* o = FindOffered(texts_->_supportLanguages, _curLanguageType);
    return o ? o->displayName : std::string();
}

std::string Localization::GetLanguageSimple(LanguageType language) const {
    return std::string(LanguageSimpleOf(language));
}

std::string Localization::CurrentLanguageSimple() const {
    return std::string(CurrentLanguageSimpleOf(_curLanguageType));
}

// Searches the offered languages, not the catalogue, and compares with the LanguageSimpleOf form:
// "zh-Hans" finds Simplified Chinese if it is offered, while "zh_CN" matches nothing and gives
// "English".
std::string Localization::GetLanguageBySimple(std::string_view languageSimple) const {
    for (const OfferedLanguage& o : texts_->_supportLanguages) {
        if (LanguageSimpleOf(o.type) == languageSimple) {
            return o.displayName;
        }
    }
    return "English";
}

// Builds the list on first use and hands out a reference to the cache, which InitSupportLanguages
// destroys, so callers must not hold it across a language reset.
const std::vector<std::pair<LanguageType, std::string>>& Localization::GetSupportLanguages() {
    if (!texts_->_supLagList) {
        texts_->_supLagList.emplace();
    }
    // An empty cache is filled again on each call, so the English entry that GetCanUseLanguage may
    // add to an empty offered list still appears.
    if (texts_->_supLagList->empty()) {
        for (const OfferedLanguage& o : texts_->_supportLanguages) {
            texts_->_supLagList->emplace_back(o.type, o.displayName);
        }
    }
    return *texts_->_supLagList;
}

void Localization::InitSupportLanguages() {
    // The cached pairs are copies of the old list, so they have to go whenever the list is parsed
    // again.
    texts_->_supLagList.reset();
    texts_->_supportLanguages = ParseOfferedLanguages(CfgLanguages());
}

void Localization::InitLangSetting() {
    InitSupportLanguages();
    _curLanguage = DefaultLanguage;
    // -1 means that no choice is stored, which is also the case without a running engine. The
    // device language then decides, under the device rules: 19 counts as English. A stored number
    // is settled without them.
    int stored = -1;
    if (eng::Engine::Current()) {
        stored = eng::LocalSettings::Get().GetInt(_proKeyLanguage, -1);
    }
    LanguageType type = stored == -1
                            ? GetCanUseLanguage(texts_->_supportLanguages, GetDeviceLanguage(), true)
                            : GetCanUseLanguage(texts_->_supportLanguages, static_cast<LanguageType>(stored), false);
    _curLanguageType = type;
    const OfferedLanguage* o = FindOffered(texts_->_supportLanguages, type);
    // GetCanUseLanguage can answer English when several other languages are offered; no entry is
    // found then and the name becomes DefaultLanguage.
    _curLanguage = o ? o->name : DefaultLanguage;  // no callback fires at start
}

// Accepts a type only if GetCanUseLanguage gives it back unchanged, which means it is offered: 6
// comes back as 40 and is refused. The method loads no table itself, so the old texts stay until
// LoadLanguage or ReloadLanguage runs.
bool Localization::SetLanguage(LanguageType tp) {
    if (tp == _curLanguageType || GetCanUseLanguage(texts_->_supportLanguages, tp, false) != tp) {
        return false;
    }
    // The type and the stored setting are updated before SetCurrentLanguage fires LanguageChanged,
    // so a listener that asks for the type or reloads gets the new language.
    _curLanguageType = tp;
    if (eng::Engine::Current()) {
        eng::LocalSettings& settings = eng::LocalSettings::Get();
        settings.SetInt(_proKeyLanguage, static_cast<int>(tp));
        settings.Save();
    }
    const OfferedLanguage* o = FindOffered(texts_->_supportLanguages, tp);
    SetCurrentLanguage(o ? o->name : DefaultLanguage);
    return true;
}

// Both loading paths end here. It returns whether the table was replaced and leaves notifying to
// the caller, which fires DataChgDlg on success.
bool Localization::ApplyTableBytes(std::string_view bytes, std::string_view source) {
    auto table = DecodeLanguageTable(eng::codec::AsBytes(bytes), GetCommonSettings().languageTableStep,
                                     GetCommonSettings().maxLanguageTableBytes);
    if (!table) {
        // A damaged table leaves the one in use: the client keeps running with the old texts.
        DebugLogger::LogError("language table " + std::string(source) + " not loaded: " + table.error());
        return false;
    }
    // This drops the service's hold on the old table. Keys and texts are views into their table,
    // so look-ups copy the text out before returning it.
    texts_->_textDict = std::move(table.value());
    return true;
}

eng::Routine Localization::LoadLanguage() {
    // lock() gives null when no shared_ptr owns the object, which is why the plain pointer is
    // passed as well; in that case the caller has to keep the object alive until the routine ends.
    auto keep = std::static_pointer_cast<Localization>(weak_from_this().lock());
    return LoadLanguageTask(std::move(keep), this);
}

// Owner and object arrive as parameters because a coroutine copies its parameters into its frame,
// where they last across the waits.
eng::Routine Localization::LoadLanguageTask(std::shared_ptr<Localization> keep, Localization* self) {
    (void)keep;  // keeps the object alive while the task runs
    // The name is empty before the first setup and after Uninitialize; the choice of language is
    // then made here, ahead of building the asset path.
    if (self->_curLanguage.empty()) {
        self->InitLangSetting();
        if (self->_curLanguage.empty()) {
            co_await eng::NextFrame{};
            co_return;
        }
    }
    const std::string location = std::string(ResPath) + "/" + self->_curLanguage;
    eng::AssetHandle handle;
    if (eng::Engine::Current()) {
        eng::Package* package = eng::AssetSystem::Get().DefaultPackage();
        if (package && package->Contains(location)) {
            handle = package->LoadAssetAsync(location);
        }
    }
    // A named wait: GCC 12 mishandles capturing lambda temporaries inside co_await.
    eng::Until loaded{[&handle] { return !handle.IsValid() || handle.IsDone(); }};
    // An invalid handle ends the wait, so a missing package or asset does not hang the routine.
    // The lambda refers to the handle in the coroutine frame, which outlives the wait.
    co_await std::move(loaded);
    // Without an asset the table in use stays and no change is announced, unlike ReloadLanguage,
    // which switches to an empty table.
    if (eng::AssetPtr asset = handle.AssetObject()) {
        if (self->ApplyTableBytes(asset->Bytes(), location)) {
            self->DataChgDlg.Invoke();
        }
    }
    // Released only after ApplyTableBytes, which reads the asset's bytes through a view; the
    // parsed table has its own copy of the text.
    handle.Release();
    co_await eng::NextFrame{};
}

// Does the whole reload within the call. A good asset replaces the table, missing or empty bytes
// or an empty language name install the empty table, and both cases announce the change. Bytes
// that do not decode leave the old table in place and return before the notification.
void Localization::ReloadLanguage() {
    texts_->_englishtextDict.clear();
    texts_->_englishtextList.clear();
    if (!_curLanguage.empty()) {
        const std::string path = std::string(ResPath) + "/" + _curLanguage;
        auto bytes = ResUtility::ReadAssestBytes(path);
        if (bytes && !bytes->empty()) {
            std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            if (!ApplyTableBytes(view, path)) {
                eng::Logger::Write(eng::LogType::Exception, "ReloadLanguage failed for " + path);
                return;
            }
        } else {
            texts_->_textDict = LanguageTable::Empty();
        }
    } else {
        texts_->_textDict = LanguageTable::Empty();
    }
    DataChgDlg.Invoke();
}

void Localization::ResetLanguages() {
    // Must come first, since ReloadLanguage builds its path from the name chosen here. A stored
    // choice is read again; LanguageChanged does not fire.
    InitLangSetting();
    ReloadLanguage();
}

void Localization::NotifyDataChange() { DataChgDlg.Invoke(); }

// Only reports and logs; it never switches the language. Numbers are compared as they are, so a
// list holding 6 does not match a current type of 40. Without an instance the type counts as
// Unknown.
bool Localization::EnsureLauguageIn(std::span<const LanguageType> allTypes) {
    Localization* self = Instance();
    LanguageType cur = self ? self->_curLanguageType : LanguageType::Unknown;
    eng::Logger::Write(eng::LogType::Log, "Instance.CurrentLanguageType == " + LanguageTypeName(cur) +
                                              "   allTypes.count ==" + std::to_string(allTypes.size()));
    bool in = std::find(allTypes.begin(), allTypes.end(), cur) != allTypes.end();
    eng::Logger::Write(eng::LogType::Log, in ? "EnsureLauguageIn ==yes" : "EnsureLauguageIn ==no");
    return in;
}

// Copies the items whose configuration names this build's channel, in configuration order, which
// is the order ChannelReplacement applies them in. A later change to ReplaceCfgs has no effect
// until this runs again.
void Localization::GenerateReplaceTable() {
    texts_->_channelReplaceList.clear();
    const std::string channel = AppUtil::GetBuildChannelId();
    for (const ChannelReplaceCfg& cfg : ReplaceCfgs) {
        for (const std::string& c : cfg.Channels) {
            if (c == channel) {
                texts_->_channelReplaceList.insert(texts_->_channelReplaceList.end(), cfg.Items.begin(),
                                                   cfg.Items.end());
            }
        }
    }
}

// The update callback captures this object, and Uninitialize resets its token. The bridge
// functions capture nothing and look the instance up on each call; the two language getters return
// an empty string when there is none.
void Localization::Initialize() {
    GenerateReplaceTable();
    resUpdateToken_ = ResUtility::ResUpdateCallback().Add([this] { ReloadLanguage(); });
    // Code below this layer reads texts and the language through the bridge.
    LocalizationBridge::Install([](std::string_view key, bool showKey) { return Localization::GetText(key, showKey); },
                                [] { return HasInstance() ? Instance()->CurrentLanguage() : std::string(); },
                                [] { return HasInstance() ? Instance()->CurLanguageSimple() : std::string(); });
    // Reads the global device language, so it answers without an instance and regardless of the
    // language chosen in the settings.
    LocalizationBridge::InstallDeviceLanguage([] {
        const LanguageType t = GetDeviceLanguage();
        return t == LanguageType::Chinese || t == LanguageType::ChineseSimplified ||
               t == LanguageType::ChineseTraditional;
    });
}

void Localization::Uninitialize() {
    resUpdateToken_.Reset();
    // The empty name makes the next LoadLanguage run InitLangSetting again. No change is announced
    // here.
    _curLanguage.clear();
    texts_->_textDict = LanguageTable::Empty();
    texts_->_englishtextDict.clear();
    texts_->_englishtextList.clear();
}

// ---------------------------------------------------------------- look-ups

bool Localization::PlainLookup(std::string_view key, std::string& out) const {
    // The first provider, in registration order, that returns true wins over both later ones and
    // the table.
    for (ILocalizationExt* ext : texts_->_extLocalizationList) {
        if (ext->GetText(_curLanguage, key, out)) {
            return true;
        }
    }
    if (const std::string_view* found = texts_->_textDict->Find(key)) {
        out.assign(found->data(), found->size());
        return true;
    }
    // A provider may have written to the output before declining, so a miss clears it. A key whose
    // text is empty still counts as found.
    out.clear();
    return false;
}

std::string Localization::GetText(std::string_view keyParam, bool showKey) {
    // The table files comments and malformed lines under the empty key, so looking it up could
    // show one of them as text.
    if (keyParam.empty()) {
        return std::string();
    }
    std::string result;
    if (Localization* self = Instance()) {
        // A key may carry arguments after bars: with the text "Hello {0}" under "Greet",
        // "Greet|Qm9i" decodes its argument to "Bob" and gives "Hello Bob". A key that begins with
        // a bar has no name in front of it and is looked up whole.
        const size_t bar = keyParam.find('|');
        if (bar == std::string_view::npos || bar == 0) {
            // With no provider the table's text is the answer: made straight from it, not
            // assigned into an empty string.
            if (!self->texts_->_extLocalizationList.empty()) {
                self->PlainLookup(keyParam, result);
            } else if (const std::string_view* found = self->texts_->_textDict->Find(keyParam);
                       found && !found->empty()) {
                // A found but empty text does not return here, so it reaches the showKey step
                // below just like a missing one.
                return std::string(*found);
            }
        } else {
            std::string format;
            self->PlainLookup(keyParam.substr(0, bar), format);
            // Each argument piece is the Base64 form of its UTF-8 text; "k|" has one empty argument.
            std::vector<std::string> decoded;
            std::string_view rest = keyParam.substr(bar + 1);
            bool ok = true;
            while (true) {
                const size_t next = rest.find('|');
                std::string_view piece = rest.substr(0, next);
                auto bytes = eng::codec::Base64Decode(piece);
                if (!bytes) {
                    // A broken argument must not throw into a dialog: the text stays unformatted.
                    DebugLogger::LogError("Localization argument is not Base64 in key " + std::string(keyParam));
                    ok = false;
                    break;
                }
                decoded.push_back(text::SanitizeUtf8(eng::codec::AsText(bytes.value())));
                if (next == std::string_view::npos) {
                    break;
                }
                // Moves past the bar. A trailing bar leaves an empty rest, which the next round
                // decodes as one more, empty argument.
                rest.remove_prefix(next + 1);
            }
            if (ok) {
                std::vector<text::FormatArg> args(decoded.begin(), decoded.end());
                // When formatting fails, the looked-up text is returned with its placeholders.
                if (!text::TryFormat(format, args, result)) {
                    result = std::move(format);
                }
            } else {
                result = std::move(format);
            }
        }
    }
    // The key stands in for an empty result in debug mode only; elsewhere the caller gets the
    // empty string. It is the full parameter, encoded arguments included.
    if (showKey && result.empty() && DebugConfig::IsDebugMode()) {
        return std::string(keyParam);
    }
    return result;
}

// The arguments come in directly, so a bar in the key has no special meaning here. A missing key
// leaves the format empty, and FormatLookedUp receives the key along with it.
std::string Localization::GetText(std::string_view formatKey, std::span<const text::FormatArg> args) {
    std::string format;
    if (Localization* self = Instance()) {
        self->PlainLookup(formatKey, format);
    }
    return text::FormatLookedUp(formatKey, std::move(format), args);
}

std::string Localization::GetTextSimple(std::string_view key) {
    std::string out;
    if (key.empty()) {
        return out;
    }
    if (Localization* self = Instance()) {
        self->PlainLookup(key, out);
    }
    return out;
}

// The return value separates a missing key from one with an empty text, which the overload
// returning a string cannot do.
bool Localization::GetTextSimple(std::string_view key, std::string& outStr) {
    Localization* self = Instance();
    if (!self) {
        outStr.clear();
        return false;
    }
    return self->PlainLookup(key, outStr);
}

std::optional<std::string> Localization::GetTextEnglish(std::string_view key) {
    Localization* self = Instance();
    if (!self) {
        return std::nullopt;
    }
    auto it = self->texts_->_englishtextDict.find(std::string(key));
    if (it == self->texts_->_englishtextDict.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The flag goes on as GetText's showKey: true returns the key for an empty text in debug mode.
std::string Localization::GetCfgText(std::string_view key, bool isArabic) { return GetText(key, isArabic); }

// Reads a table of rows in which "Language_Info" lists the language names and thereby the columns.
// If that row is Chinese, English and the current name is English, the index is 1 and the answer
// is the key's second cell.
bool Localization::GetCfgTextImpl(std::string_view key, std::string& outStr) const {
    outStr.clear();
    if (!_cfgTxtDic) {
        return false;
    }
    auto info = _cfgTxtDic->find("Language_Info");
    if (info == _cfgTxtDic->end()) {
        return false;
    }
    auto col = std::find(info->second.begin(), info->second.end(), _curLanguage);
    if (col == info->second.end()) {
        return false;
    }
    auto row = _cfgTxtDic->find(std::string(key));
    const size_t index = static_cast<size_t>(col - info->second.begin());
    // Rows may be shorter than the header row; a missing cell counts as not found.
    if (row == _cfgTxtDic->end() || row->second.size() <= index) {
        return false;
    }
    // These cells do not pass through LanguageTable::Parse, which converts line breaks for the
    // table's texts, so it is done here.
    outStr = text::UnescapeLineBreaks(row->second[index]);
    return true;
}

// A null provider is not stored, but the change is announced all the same. Registering one
// provider twice stores it twice, and unregistering removes one entry at a time.
void Localization::RegisterExtLocalization(ILocalizationExt* ext) {
    if (ext) {
        texts_->_extLocalizationList.push_back(ext);
    }
    DataChgDlg.Invoke();
}

void Localization::UnregisterExtLocalization(ILocalizationExt* ext) {
    auto it = std::find(texts_->_extLocalizationList.begin(), texts_->_extLocalizationList.end(), ext);
    if (it != texts_->_extLocalizationList.end()) {
        texts_->_extLocalizationList.erase(it);
    }
    DataChgDlg.Invoke();
}

void Localization::QueryTextByRegex(std::string_view pattern, std::vector<std::string>& result, bool ignoreEmpty) {
    // Compiled before the instance check, so a bad pattern throws even when there is no instance.
    const std::regex re{std::string(pattern)};  // an invalid pattern throws to the caller
    Localization* self = Instance();
    if (!self) {
        return;
    }
    // The copied pointer keeps this table and its views alive through the loop, even if the
    // service switches tables meanwhile.
    std::shared_ptr<const LanguageTable> table = self->texts_->_textDict;
    for (const LanguageTable::Entry& e : table->Entries()) {
        // A search matches anywhere in the key; use ^ and $ for a whole-key match. Matches are
        // appended to whatever the result already holds.
        if (std::regex_search(e.key.begin(), e.key.end(), re) && !(ignoreEmpty && e.value.empty())) {
            result.emplace_back(e.value);
        }
    }
}

// Collects the texts of prefix_0, prefix_1 and so on, from the table alone without asking
// providers. The series ends at the first gap after 0: with Tip_1, Tip_2 and Tip_4 present, the
// texts of 1 and 2 are returned.
void Localization::QueryTextByPrefix(std::string_view keyPrefix, std::vector<std::string>& result, bool ignoreEmpty,
                                     int cnt, bool isArabic) {
    (void)isArabic;
    Localization* self = Instance();
    if (!self) {
        return;
    }
    // The last number is included, so a cnt of 3 tries 0 to 3; zero or less tries 0 to 100.
    const int last = cnt <= 0 ? 100 : cnt;
    std::string key(keyPrefix);
    key += '_';
    const size_t base = key.size();
    for (int n = 0; n <= last; ++n) {
        // Cuts the previous number off and keeps the prefix, so one string serves every round.
        key.resize(base);
        key += std::to_string(n);
        const std::string_view* found = self->texts_->_textDict->Find(key);
        if (!found) {
            if (n == 0) {
                continue;  // a series may start at 1
            }
            break;
        }
        // An empty text can be left out of the result without ending the series.
        if (!(ignoreEmpty && found->empty())) {
            result.emplace_back(*found);
        }
    }
}

std::vector<std::string> Localization::FilterKeys(std::string_view pattern) {
    std::vector<std::string> keys;
    if (Localization* self = Instance()) {
        for (const LanguageTable::Entry& e : self->texts_->_textDict->Entries()) {
            // A case-sensitive substring test, unlike FilterKeyValues; an empty pattern matches
            // every key.
            if (e.key.find(pattern) != std::string_view::npos) {
                keys.emplace_back(e.key);
            }
        }
    }
    return keys;
}

std::vector<std::string> Localization::FilterKeyValues(std::string_view pattern) {
    std::vector<std::string> lines;
    Localization* self = Instance();
    if (!self) {
        return lines;
    }
    const std::string lowerPattern = text::AsciiToLower(pattern);
    for (const LanguageTable::Entry& e : self->texts_->_textDict->Entries()) {
        if (text::AsciiToLower(e.key).find(lowerPattern) == std::string::npos) {
            continue;
        }
        std::string line(e.key);
        // Underscores in the key become slashes, and slashes in the text become bars further down,
        // so after the colon no slash remains: Mall_Buy with "Yes/No" becomes "Mall/Buy: Yes|No".
        std::replace(line.begin(), line.end(), '_', '/');
        line += ": ";
        // Texts longer than 30 UTF-16 units are cut to 29 and an ellipsis.
        std::string shortText = text::Utf16Length(e.value) <= 30
                                    ? std::string(e.value)
                                    : std::string(text::Utf16Prefix(e.value, 29)) + "\xE2\x80\xA6";
        std::replace(shortText.begin(), shortText.end(), '/', '|');
        line += shortText;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::shared_ptr<Texture> Localization::GetTexture(std::string_view key) {
    Localization* self = Instance();
    const std::string language = self ? self->_curLanguage : std::string();
    // The language name is a path segment, as in LocalizationTex/English/logo. It is empty without
    // an instance, which leaves two slashes in a row.
    return BuiltinResources::Load<Texture>(text::Format("LocalizationTex/{0}/{1}", language, key));
}

std::shared_ptr<Sprite> Localization::GetSprite(std::string_view key) {
    Localization* self = Instance();
    const std::string language = self ? self->_curLanguage : std::string();
    return BuiltinResources::Load<Sprite>(text::Format("LocalizationTex/{0}/{1}", language, key));
}

// The wording depends on the language name, where "Chinese" is the simplified entry. For dis 0.75,
// Chinese shows 7.5 followed by the Mall_Discount text, Japanese shows 25%off, and other languages
// show 7.5 alone, ignoring br and Size.
std::string Localization::GetDiscountText(double dis, bool br, int Size) {
    Localization* self = Instance();
    const std::string language = self ? self->_curLanguage : std::string();
    if (language == "Chinese") {
        std::string format = br ? "{0}\n" : "{0}";
        // A non-zero Size wraps the label alone, so the number keeps the surrounding text size.
        format += Size != 0 ? "<size=" + std::to_string(Size) + ">{1}</size>" : std::string("{1}");
        return text::Format(format, text::ToText(dis * 10, "0.0"), GetText("Mall_Discount"));
    }
    if (language == "Japanese") {
        std::string label = text::ToText((1 - dis) * 100, "0.#");
        if (Size != 0) {
            label += "<size=" + std::to_string(Size) + ">" + (br ? "%\noff" : "%off") + "</size>";
        } else {
            label += br ? "%\noff" : "%off";
        }
        return label;
    }
    return text::ToText(dis * 10, "0.0");
}

// Items are applied one after another, each to the result of the one before: with A to B and then
// B to C, "A" ends as "C".
std::string Localization::ChannelReplacement(std::string_view src) const {
    std::string textOut(src);
    for (const ReplaceCfgItem& item : texts_->_channelReplaceList) {
        if (item.SourceStr.empty()) {
            continue;  // an empty source matches nowhere sensible; it is skipped
        }
        std::string next;
        size_t from = 0;
        while (true) {
            size_t at = textOut.find(item.SourceStr, from);
            if (at == std::string::npos) {
                next.append(textOut, from, std::string::npos);
                break;
            }
            next.append(textOut, from, at - from);
            next += item.DestStr;
            // Continues behind the matched source, so inserted text is not searched again for the
            // same item: replacing a by aa turns "aba" into "aabaa" and ends.
            from = at + item.SourceStr.size();
        }
        textOut = std::move(next);
    }
    return textOut;
}

}  // namespace wendle
