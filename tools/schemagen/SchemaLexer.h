// Lexing of schema files: the logical lines of a file (indentation, comments, C++ lines) and a cursor over one.
#pragma once

#include <sstream>
#include <string>

namespace schemagen {

/// A character scanner over the content of one line. Every failure throws SchemaError with
/// "path:line: reason".
class Cursor {
public:
    Cursor(std::string text, const std::string& where) : s_(std::move(text)), where_(where) {}

    void SkipSpace();
    [[nodiscard]] bool AtEnd();
    [[nodiscard]] char Peek();
    /// Takes `c` when it comes next (after spaces).
    bool Accept(char c);
    /// Takes the word `w` when it comes next as a whole word.
    bool AcceptWord(const std::string& w);
    void Expect(char c);
    /// A name: letters, digits and underscores, not starting with a digit.
    std::string Ident();
    /// A double-quoted text; returns its contents with escapes kept as written.
    std::string Quoted();
    /// Everything left, trimmed.
    std::string Rest();
    /// A decimal count from 1 to 4096.
    int Count();
    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::string s_;
    size_t i_ = 0;
    std::string where_;
};

/// One logical line of a schema file: a declaration with its comment, or a C++ line.
struct SchemaLine {
    int number = 0;         ///< its line number
    std::string where;      ///< "path:line", for errors
    int indent = 0;         ///< its indentation in spaces
    bool verbatim = false;  ///< a "|" line: `text` is C++ to copy
    std::string text;       ///< the declaration without its comment, or the C++ of a "|" line
    std::string doc;        ///< its comment: the "##" lines before it, then its trailing "# text"
};

/// Splits a schema text into its logical lines: blank lines and "#" comments go, "##" lines
/// become the comment of the next declaration, "|" lines are C++ (they leave a pending comment
/// for the declaration after them).
class SchemaLexer {
public:
    SchemaLexer(std::string path, const std::string& text) : path_(std::move(path)), in_(text) {}

    /// The next logical line; false at the end. Throws SchemaError on an indentation with tabs.
    bool Next(SchemaLine& line);

private:
    std::string path_;
    std::istringstream in_;
    int number_ = 0;  ///< the number of the last raw line read
    std::string pendingDoc_;
};

/// The text of a quoted schema text with its escapes (\\" and \\\\) resolved.
std::string Unescape(const std::string& quoted);

/// True for a C++ keyword, which a member cannot be named.
bool IsCppKeyword(const std::string& word);

}  // namespace schemagen
