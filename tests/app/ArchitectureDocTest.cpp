// docs/ARCHITECTURE.md is the newcomer's map: every file it links to must still be where it
// says, so a file moved or renamed takes its line in the map with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ArchitectureDoc, EveryLinkedFileExists) {
    const fs::path docs = fs::path(SPRINTWAY_TEST_DATA) / ".." / ".." / "docs";
    std::ifstream in(docs / "ARCHITECTURE.md");
    ASSERT_TRUE(in) << "no docs/ARCHITECTURE.md under " << docs;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::regex link(R"re(\]\((\.\./[^)#\s]+)\))re");
    std::vector<std::string> missing;
    int links = 0;
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), link); it != std::sregex_iterator();
         ++it, ++links)
        if (!fs::exists(docs / (*it)[1].str())) missing.push_back((*it)[1].str());
    EXPECT_GT(links, 0) << "links in the form [name](../path) were expected";
    EXPECT_EQ(missing, std::vector<std::string>{});
}

} // namespace
