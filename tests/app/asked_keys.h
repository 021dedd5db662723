#pragma once

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace marivole {

/// Where the game shows a text, when that is known apart from the windows that hold it.
enum class Showing { Anywhere, Tooltip, TutorialMessage, Bubble, MessageBox };

/// The locale keys that the game asks for, gathered from where it asks: the code, the templates, the levels and the
/// dialogue scripts. It needs a launched game, whose templates and levels it reads.
struct AskedKeys {
    /// By key, where each is shown.
    std::map<std::string, Showing> keys;
    /// Keys that the code puts together, such as "GAMEPLAY_HINT_{}": each must match at least one key.
    std::vector<std::string> patterns;

    static AskedKeys Gather();

    /// The keys of a table that a pattern matches.
    static std::vector<std::string> Matching(const std::string& pattern, const std::vector<std::string>& table);

    std::set<std::string> ShownAs(Showing showing) const;

private:
    void Ask(const std::string& key, Showing showing);
    void FromCode();
    void FromTemplates();
    void FromLevels();
    void FromScripts();
};

}  // namespace marivole
