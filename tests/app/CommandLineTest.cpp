/*
 * Feeds argument lists straight to the parser, without starting the game, and compares the result
 * field by field or the error text as a whole. Parse reports trouble through its error string,
 * which stays empty when everything was accepted. Scene names are checked apart from parsing, by
 * SceneProblem, since the valid ones depend on the front-end chosen. The expected texts are
 * written out in full, so a reworded message or a new scene must be changed here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/SceneList.h"

// The game's options: what each takes and refuses, in the words the terminal shows, and the help.

namespace game_test {
namespace {

using app::CommandLine;
using Args = std::vector<std::string>;

TEST(CommandLineTest, RefusesAnUnusableOptionInOneLine) {
    struct Case {
        const char* name;
        Args args;
        std::string error;
    };
    // A following word that starts with two dashes counts as a missing value, while '-1' is taken
    // as the value and then fails as a number.
    const std::vector<Case> cases = {
        {"an unknown option", {"--fast"}, "unknown option '--fast'"},
        {"a stray word", {"--headless", "track1"}, "unknown option 'track1'"},
        {"a value left out at the end", {"--headless", "--scene"}, "--scene needs a value"},
        {"an option taken for a value", {"--scene", "--data-dir", "/tmp/x"}, "--scene needs a value"},
        {"an option taken for a click", {"--click", "--headless"}, "--click needs a value"},
        {"a negative run", {"--seconds", "-1"}, "--seconds needs a non-negative number, not '-1'"},
        {"a run whose frames would overflow",
         {"--seconds", "35791395"},
         "--seconds takes at most 86400 seconds (a day), not '35791395'"},
        {"a screenshot that would never come",
         {"--after", "1e30"},
         "--after takes at most 86400 seconds (a day), not '1e30'"},
        {"an endless wait", {"--after", "inf"}, "--after needs a non-negative number, not 'inf'"},
        {"a size without a height", {"--size", "1280"}, "--size needs WIDTHxHEIGHT, not '1280'"},
        {"an unknown front-end", {"--front-end", "c"}, "--front-end needs a, b or kit, not 'c'"},
        {"a screenshot without a window",
         {"--headless", "--screenshot", "shot.png"},
         "--screenshot needs a window; it cannot go with --headless"},
        {"the first bad value is the one told",
         {"--seconds", "x", "--size", "y"},
         "--seconds needs a non-negative number, not 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommandLine::Parse(c.args).error, c.error);
    }
}

TEST(CommandLineTest, TakesEachOptionsValue) {
    // --seconds comes twice: 86400 is the largest value accepted and must raise no error, then 12
    // replaces it. The second one also shows the form with an equals sign, whereas --click adds to
    // a list instead of replacing.
    const CommandLine line = CommandLine::Parse(
        {"--seconds", "86400",        "--data-dir", "/tmp/d",   "--front-end",   "b",         "--scene",
         "GameScene", "--screenshot", "s.png",      "--after",  "2.5",           "--size",    "2340x1080",
         "--click",   "Canvas/A",     "--click",    "Canvas/B", "--frame-stats", "--verbose", "--seconds=12"});
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.headless);
    EXPECT_EQ(line.seconds, 12.0f) << "the last of a repeated option counts";
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.frontEnd, "b");
    EXPECT_EQ(line.scene, "GameScene");
    EXPECT_EQ(line.screenshot, "s.png");
    EXPECT_EQ(line.after, 2.5f);
    EXPECT_EQ(line.width, 2340);
    EXPECT_EQ(line.height, 1080);
    EXPECT_EQ(line.clicks, (Args{"Canvas/A", "Canvas/B"}));
    EXPECT_TRUE(line.frameStats);
    EXPECT_TRUE(line.verbose);
    EXPECT_FALSE(line.help);

    const CommandLine plain = CommandLine::Parse({});
    EXPECT_EQ(plain.error, "");
    EXPECT_EQ(plain.frontEnd, "a");
    EXPECT_FALSE(plain.verbose);
    EXPECT_TRUE(CommandLine::Parse({"--headless", "-h"}).help);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
}

TEST(CommandLineTest, HelpSaysInOneLinePerOptionWhatItDoesAndTakes) {
    const std::string help = CommandLine::Help();
    std::istringstream lines(help);
    std::vector<std::string> optionLines;
    // Only lines with exactly two spaces before a dash count as options, so other text and
    // deeper-indented lines are passed over.
    for (std::string text; std::getline(lines, text);)
        if (text.starts_with("  -")) optionLines.push_back(text);
    const std::vector<std::string> expected = {"-h,--help",           "--headless",          "--seconds N",
                                               "--data-dir DIR",      "--front-end a|b|kit", "--scene NAME",
                                               "--screenshot PATH",   "--after N",           "--size WIDTHxHEIGHT",
                                               "--click WIDGET_PATH", "--frame-stats",       "--verbose"};
    // Stops here on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(optionLines.size(), expected.size()) << help;
    // The order counts too: line i must be option i. For '--verbose', 9 characters long, the whole
    // line must run past 39.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        // Position 0 means the line starts with the option; the space after it keeps '--after N'
        // from matching a longer placeholder such as '--after NUMBER'.
        EXPECT_EQ(optionLines[i].find("  " + expected[i] + " "), 0u) << optionLines[i];
        // Beyond the option's name, a description of some words.
        EXPECT_GT(optionLines[i].size(), 30 + expected[i].size()) << optionLines[i];
    }
}

TEST(CommandLineTest, AnUnknownSceneListsTheFrontEndsScenesAndNamesTheFrontEndThatHasIt) {
    EXPECT_EQ(app::SceneProblem("a", "menu"), std::nullopt);
    EXPECT_EQ(app::SceneProblem("b", "GameScene"), std::nullopt);
    EXPECT_EQ(app::SceneProblem("a", "GameScene"),
              "--scene 'GameScene' is not a scene of --front-end a (its scenes: startup, menu, loader, track1, "
              "track2, track3, track4, track5, showcase, flythrough); --front-end b has it");
    EXPECT_EQ(app::SceneProblem("b", "KitDemo"),
              "--scene 'KitDemo' is not a scene of --front-end b (its scenes: Menu, Garage, SelectLevel, GameScene); "
              "--front-end kit has it");
    // Front-end a has 'track1' in lower case, but names are compared with case, so no other
    // front-end is offered.
    EXPECT_EQ(app::SceneProblem("kit", "Track1"),
              "--scene 'Track1' is not a scene of --front-end kit (its scenes: KitDemo)");
}

}  // namespace
}  // namespace game_test
