// The store's keys: the typed table in the code, the table in the documentation, and no
// second spelling of a key anywhere in the program's sources.
#include "game/core/StoreKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kSourceRoot = std::filesystem::path(SPRINTWAY_TEST_DATA) / ".." / "..";

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key -> "kind default", as a table row of the documentation or of the code gives it.
using KeyTable = std::map<std::string, std::string>;

KeyTable DocumentedKeys(const std::string& doc) {
    KeyTable keys;
    const auto start = doc.find("## What the store keeps");
    if (start == std::string::npos) return keys;
    const auto end = doc.find("\n## ", start + 1);
    std::istringstream section(doc.substr(start, end - start));
    const std::regex row(R"re(^\| "([^"]+)" \| (integer|text) \| ([^|]+?) \|)re");
    std::string line;
    std::smatch m;
    while (std::getline(section, line))
        if (std::regex_search(line, m, row)) keys[m[1]] = m[2].str() + " " + m[3].str();
    return keys;
}

KeyTable CodedKeys() {
    KeyTable keys;
    for (const auto& key : game::keys::kEveryKey) {
        const bool integer = key.kind == game::keys::KeyKind::Integer;
        keys[key.name] = integer ? "integer " + std::to_string(key.byDefault) : "text empty";
    }
    return keys;
}

TEST(StoreKeys, TheDocumentedTableIsTheCodedOne) {
    const KeyTable coded = CodedKeys();
    EXPECT_EQ(coded.size(), std::size(game::keys::kEveryKey)) << "a key is listed twice";
    const std::string doc = ReadWhole(kSourceRoot / "docs" / "ARCHITECTURE.md");
    ASSERT_FALSE(doc.empty()) << "docs/ARCHITECTURE.md not found under " << kSourceRoot;
    EXPECT_EQ(DocumentedKeys(doc), coded);
}

TEST(StoreKeys, ReadingTableRowsIgnoresProseAndOtherSections) {
    const KeyTable keys = DocumentedKeys("| \"before\" | integer | 0 | x |\n"
                                         "## What the store keeps\ntext \"quoted\" here\n"
                                         "| Key | Kind | Never written | Kept by |\n"
                                         "| \"levelAT\" | integer | 1 | menus |\n"
                                         "| \"nextTime\" | text | empty | adverts |\n"
                                         "## Next\n| \"after\" | integer | 0 | x |\n");
    EXPECT_EQ(keys, (KeyTable{{"levelAT", "integer 1"}, {"nextTime", "text empty"}}));
}

// The names the header declares as keys (an IntKey, TextKey or TimeKey constant, a time key's
// two names), each with the line it stands on.
std::map<std::string, int> DeclaredKeys(const std::string& header) {
    std::map<std::string, int> names;
    std::istringstream lines(header);
    const std::regex declaration(R"re(^inline constexpr (IntKey|TextKey|TimeKey) k\w+\{)re");
    const std::regex quoted(R"re("([^"]+)")re");
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!std::regex_search(line, declaration)) continue;
        for (std::sregex_iterator m(line.begin(), line.end(), quoted), end; m != end; ++m)
            names[(*m)[1]] = number;
    }
    return names;
}

// A key declared and left out of the list would escape the documentation's check.
TEST(StoreKeys, EveryDeclaredKeyIsInTheList) {
    const auto declared = DeclaredKeys(ReadWhole(kSourceRoot / "game/core/StoreKeys.h"));
    ASSERT_FALSE(declared.empty());
    const KeyTable listed = CodedKeys();
    for (const auto& [name, line] : declared)
        EXPECT_TRUE(listed.count(name))
            << "StoreKeys.h:" << line << ": \"" << name << "\" is not in kEveryKey";
    for (const auto& [name, row] : listed)
        EXPECT_TRUE(declared.count(name))
            << "kEveryKey lists \"" << name << "\", which no key constant declares";
    // The reading itself: a time key gives both names, other constants none.
    EXPECT_EQ(DeclaredKeys("inline constexpr TimeKey kT{{\"t\"}, {\"tUtc\"}};\n"
                           "inline constexpr const char* kPrefix = \"p\";\n"
                           "inline constexpr IntKey kI{\"i\", 1};\n"),
              (std::map<std::string, int>{{"i", 3}, {"t", 1}, {"tUtc", 1}}));
}

TEST(StoreKeys, EachKeyIsSpelledOutInOneFileOfTheProgram) {
    std::map<std::string, std::vector<std::string>> places;
    for (const char* folder : {"game", "app", "engine", "bench"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(kSourceRoot / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadWhole(entry.path());
            for (const auto& key : game::keys::kEveryKey) {
                const std::string quoted = '"' + std::string(key.name) + '"';
                for (auto at = text.find(quoted); at != std::string::npos;
                     at = text.find(quoted, at + 1)) {
                    // A scene field of the same name is not a key.
                    if (at >= 7 && text.compare(at - 7, 7, ".Field(") == 0) continue;
                    places[key.name].push_back(
                        std::filesystem::relative(entry.path(), kSourceRoot).string());
                }
            }
        }
    }
    for (const auto& key : game::keys::kEveryKey)
        EXPECT_EQ(places[key.name], std::vector<std::string>{"game/core/StoreKeys.h"})
            << "\"" << key.name << "\" is spelled out here; name its constant instead";
}

} // namespace
