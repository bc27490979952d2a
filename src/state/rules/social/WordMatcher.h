#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// Finds any number of words in one pass over a text, ignoring case (an Aho-Corasick automaton).
class WordMatcher {
public:
    struct Match {
        size_t Start;
        size_t Length;
    };

    /// Empty words are ignored.
    explicit WordMatcher(const std::vector<std::string>& words = {});

    /// The longest word that ends at each position. Together they cover every occurrence of every word.
    std::vector<Match> Search(std::u32string_view text) const;

private:
    /// Stands for one prefix of a word.
    struct Node {
        std::map<char32_t, size_t> next;
        /// The longest proper suffix that is a node too.
        size_t fallback = 0;
        /// The longest word that ends here, or 0.
        size_t matchLength = 0;
    };

    void Add(std::u32string_view word);
    void LinkFallbacks();
    size_t Step(size_t node, char32_t folded) const;

    std::vector<Node> nodes;
};

} // namespace velmor
