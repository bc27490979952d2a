/*
 * Builds a trie of case-folded words and scans a text with it once, never stepping back in the
 * text. The constructor adds every word first and links the fallbacks last, since a link can lead
 * to any other word's nodes. Construction and Search share Step for moving between nodes.
 */
#include "state/rules/social/WordMatcher.h"

#include "base/Strings.h"
#include "engine/text/Unicode.h"

namespace velmor {

namespace {

constexpr size_t Root = 0;

} // namespace

WordMatcher::WordMatcher(const std::vector<std::string>& words) : nodes(1)
{
    // Typed text is composed before it is searched, so a word must be too.
    for (const std::string& word : words)
        Add(DecodeUtf8(Unicode::Compose(word)));
    LinkFallbacks();
}

std::vector<WordMatcher::Match> WordMatcher::Search(std::u32string_view text) const
{
    std::vector<Match> matches;
    size_t node = Root;
    for (size_t index = 0; index < text.size(); ++index) {
        node = Step(node, Unicode::FoldCase(text[index]));
        // With "she" and "he", the text "ushe" reaches length 3 at index 3, so the match starts at
        // 3 + 1 - 3 = 1. Positions count code points, not bytes.
        if (const size_t length = nodes[node].matchLength; length > 0)
            matches.push_back({index + 1 - length, length});
    }
    return matches;
}

void WordMatcher::Add(std::u32string_view word)
{
    size_t node = Root;
    for (const char32_t character : word) {
        const auto [edge, added] = nodes[node].next.try_emplace(Unicode::FoldCase(character), nodes.size());
        node = edge->second;
        if (added)
            nodes.emplace_back();
    }
    // An empty word ends at the root and writes the 0 that is there already.
    nodes[node].matchLength = word.size();
}

void WordMatcher::LinkFallbacks()
{
    // Breadth first, because a node falls back to a shallower one.
    std::vector<size_t> queue{Root};
    for (size_t head = 0; head < queue.size(); ++head) {
        const size_t parent = queue[head];
        for (const auto& [character, child] : nodes[parent].next) {
            Node& node = nodes[child];
            // Step from the root would find the child itself, and a node that falls back to itself
            // would loop forever.
            node.fallback = parent == Root ? Root : Step(nodes[parent].fallback, character);
            if (node.matchLength == 0)
                node.matchLength = nodes[node.fallback].matchLength;
            queue.push_back(child);
        }
    }
}

size_t WordMatcher::Step(size_t node, char32_t folded) const
{
    while (node != Root && !nodes[node].next.contains(folded))
        node = nodes[node].fallback;
    const auto edge = nodes[node].next.find(folded);
    return edge == nodes[node].next.end() ? Root : edge->second;
}

} // namespace velmor
