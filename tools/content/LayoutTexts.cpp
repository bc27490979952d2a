/*
 * Finds translatable texts by walking a layout's characters once, without parsing its grammar. The
 * scanner keeps the unread rest of the text, and each branch of the loop consumes at least one
 * character, so the walk ends.
 */
#include "content/LayoutTexts.h"

#include "base/Strings.h"

#include <algorithm>
#include <charconv>

namespace velmor::content {
namespace {

// Each read shortens the rest, and the difference in length to the full text gives the current
// position.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text), rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    bool AtLiteral() const { return rest.starts_with('"') || rest.starts_with('\''); }

    bool Take(std::string_view token)
    {
        if (!rest.starts_with(token))
            return false;
        Skip(token.size());
        return true;
    }

    // Clamped, so a failed search, whose result is npos, moves to the end of the text.
    void Skip(std::size_t count) { rest.remove_prefix(std::min(count, rest.size())); }
    void SkipSpace() { Skip(rest.find_first_not_of(" \t\r\n")); }

    void SkipPast(std::string_view token)
    {
        Skip(rest.find(token));
        Take(token);
    }

    std::string Literal()
    {
        const char quote = Next();
        std::string value;
        // A line break also ends a literal, and Next returns one at the end of the text, so an
        // unclosed quote cannot run on.
        for (char c = Next(); c != quote && c != '\n'; c = Next())
            value += c == '\\' ? Escaped() : std::string(1, c);
        return value;
    }

    Place Here(const std::string& file) const
    {
        const std::string_view before = text.substr(0, text.size() - rest.size());
        // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
        const std::string_view line = before.substr(before.rfind('\n') + 1);
        return {file, static_cast<int>(std::ranges::count(before, '\n')) + 1, Utf16Length(line) + 1};
    }

private:
    char Next()
    {
        const char c = AtEnd() ? '\n' : rest.front();
        Skip(1);
        return c;
    }

    std::string Escaped()
    {
        const char c = Next();
        if (c != 'u')
            return std::string(1, c == 'n' ? '\n' : c == 't' ? '\t' : c);
        const std::string_view digits = rest.substr(0, 4);
        unsigned code = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        Skip(digits.size());
        return EncodeUtf8(std::u32string(1, code));
    }

    std::string_view text;
    std::string_view rest;
};

} // namespace

std::vector<Cell> FindLayoutTexts(std::string_view qml, const std::string& file, Diagnostics& diagnostics)
{
    std::vector<Cell> texts;
    for (Scanner scanner(qml); !scanner.AtEnd();) {
        if (scanner.Take("//")) {
            scanner.SkipPast("\n");
        } else if (scanner.Take("/*")) {
            scanner.SkipPast("*/");
        } else if (scanner.AtLiteral()) {
            // Read and dropped, so that "//" or "qsTr(" inside a string is not taken for code.
            scanner.Literal();
        } else if (scanner.Take("qsTr(")) {
            scanner.SkipSpace();
            const Place place = scanner.Here(file);
            std::string text = scanner.AtLiteral() ? scanner.Literal() : "";
            scanner.SkipSpace();
            // With qsTr("a" + b) the rest starts at the plus sign here, so the call is reported at
            // its literal.
            if (scanner.Take(")"))
                texts.push_back({std::move(text), place});
            else
                diagnostics.Error(place, "qsTr takes one string literal");
        } else {
            scanner.Skip(1);
        }
    }
    return texts;
}

} // namespace velmor::content
