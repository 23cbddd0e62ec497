// Schema lexing: one declaration per line, nesting by indentation, "#" comments and "|" C++ lines.
#include "SchemaLexer.h"

#include <cctype>
#include <set>

#include "SchemaModel.h"

namespace schemagen {
namespace {

const std::set<std::string>& CppKeywords() {
    static const std::set<std::string> words = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq"};
    return words;
}

/// Splits "content # doc" at the first '#' outside quotes.
void SplitDoc(const std::string& line, std::string& content, std::string& doc) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            content = line.substr(0, i);
            size_t d = i + 1;
            while (d < line.size() && line[d] == ' ') {
                ++d;
            }
            doc = line.substr(d);
            while (!content.empty() && (content.back() == ' ' || content.back() == '\t')) {
                content.pop_back();
            }
            return;
        }
    }
    content = line;
    doc.clear();
}

}  // namespace

// ---- cursor ---------------------------------------------------------------------------------

void Cursor::SkipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) {
        ++i_;
    }
}

bool Cursor::AtEnd() {
    SkipSpace();
    return i_ >= s_.size();
}

char Cursor::Peek() {
    SkipSpace();
    return i_ < s_.size() ? s_[i_] : '\0';
}

bool Cursor::Accept(char c) {
    if (Peek() == c) {
        ++i_;
        return true;
    }
    return false;
}

bool Cursor::AcceptWord(const std::string& w) {
    SkipSpace();
    size_t save = i_;
    if (s_.compare(i_, w.size(), w) == 0) {
        i_ += w.size();
        if (i_ >= s_.size() || !(std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) {
            return true;
        }
    }
    i_ = save;
    return false;
}

void Cursor::Expect(char c) {
    if (!Accept(c)) {
        Fail(std::string("expected '") + c + "'");
    }
}

std::string Cursor::Ident() {
    SkipSpace();
    size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) {
        ++i_;
    }
    if (start == i_ || std::isdigit(static_cast<unsigned char>(s_[start]))) {
        Fail("expected a name");
    }
    return s_.substr(start, i_ - start);
}

std::string Cursor::Quoted() {
    SkipSpace();
    if (i_ >= s_.size() || s_[i_] != '"') {
        Fail("expected a quoted text");
    }
    size_t start = ++i_;
    while (i_ < s_.size() && s_[i_] != '"') {
        if (s_[i_] == '\\') {
            ++i_;
        }
        ++i_;
    }
    if (i_ >= s_.size()) {
        Fail("unterminated text");
    }
    return s_.substr(start, i_++ - start);
}

std::string Cursor::Rest() {
    SkipSpace();
    std::string r = s_.substr(i_);
    i_ = s_.size();
    while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) {
        r.pop_back();
    }
    return r;
}

int Cursor::Count() {
    SkipSpace();
    size_t start = i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
        ++i_;
    }
    if (start == i_ || i_ - start > 4 || std::stoi(s_.substr(start, i_ - start)) < 1 ||
        std::stoi(s_.substr(start, i_ - start)) > 4096) {
        Fail("expected a count from 1 to 4096");
    }
    return std::stoi(s_.substr(start, i_ - start));
}

void Cursor::Fail(const std::string& why) const { throw SchemaError(where_ + ": " + why); }

// ---- lines ----------------------------------------------------------------------------------

bool SchemaLexer::Next(SchemaLine& line) {
    std::string raw;
    while (std::getline(in_, raw)) {
        ++number_;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string where = path_ + ":" + std::to_string(number_);
        size_t indentEnd = raw.find_first_not_of(' ');
        if (indentEnd == std::string::npos) {
            continue;
        }
        if (raw[indentEnd] == '\t') {
            throw SchemaError(where + ": indent with spaces, not tabs");
        }
        std::string body = raw.substr(indentEnd);
        if (body.rfind("##", 0) == 0) {
            std::string d = body.substr(2);
            if (!d.empty() && d[0] == ' ') {
                d.erase(0, 1);
            }
            pendingDoc_ += (pendingDoc_.empty() ? "" : "\n") + d;
            continue;
        }
        if (body[0] == '#') {
            continue;
        }
        line.number = number_;
        line.where = where;
        line.indent = static_cast<int>(indentEnd);
        line.verbatim = body[0] == '|';
        if (line.verbatim) {
            line.text = body.substr(1);
            if (!line.text.empty() && line.text[0] == ' ') {
                line.text.erase(0, 1);
            }
            line.doc.clear();
            return true;
        }
        SplitDoc(body, line.text, line.doc);
        if (!pendingDoc_.empty()) {
            line.doc = pendingDoc_ + (line.doc.empty() ? "" : "\n" + line.doc);
            pendingDoc_.clear();
        }
        return true;
    }
    return false;
}

// ---- words ----------------------------------------------------------------------------------

std::string Unescape(const std::string& quoted) {
    std::string out;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            ++i;
        }
        out += quoted[i];
    }
    return out;
}

bool IsCppKeyword(const std::string& word) { return CppKeywords().count(word) > 0; }

}  // namespace schemagen
