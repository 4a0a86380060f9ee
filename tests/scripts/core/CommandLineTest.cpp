#include "scripts/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace CommandLineTests {
namespace {

using Game::CommandLine;

struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
};

TEST(CommandLineTest, MistakesSayWhatIsWrong) {
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "--screenshot"}, "--screenshot needs a value"},
        {{"--frames", "many"}, "--frames needs a whole number, not many"},
        {{"--frames", "-1"}, "--frames needs a whole number, not -1"},
        {{"--frames", "3x"}, "--frames needs a whole number, not 3x"},
        {{"--frames", ""}, "--frames needs a whole number, not "},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number, not 99999999999999999999"},
        {{"--window"}, "unknown argument --window"},
        {{"--"}, "unknown argument --"},
        {{"--headless", "--screenshot", "shot.png"},
         "--screenshot needs a window; it cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        CommandLine line(c.arguments);
        EXPECT_EQ(line.Error(), c.error) << c.arguments.front();
        EXPECT_FALSE(line.Help());
    }
}

TEST(CommandLineTest, ReadsEveryOption) {
    CommandLine window({"--frames", "2", "--screenshot", "shot.png"});
    EXPECT_EQ(window.Error(), "");
    EXPECT_FALSE(window.Headless());
    EXPECT_EQ(window.Frames(), 2);
    EXPECT_EQ(window.Screenshot(), "shot.png");

    CommandLine headless({"--headless"});
    EXPECT_EQ(headless.Error(), "");
    EXPECT_TRUE(headless.Headless());
    EXPECT_EQ(headless.Frames(), -1);
    EXPECT_FALSE(headless.Screenshot().has_value());
    EXPECT_FALSE(headless.Editor());

    CommandLine editor({"--editor", "--headless"});
    EXPECT_EQ(editor.Error(), "");
    EXPECT_TRUE(editor.Editor());
    EXPECT_TRUE(editor.Headless());

    CommandLine none({});
    EXPECT_EQ(none.Error(), "");
    EXPECT_FALSE(none.Headless());
}

TEST(CommandLineTest, HelpWinsOverWhatFollowsAndListsEveryOption) {
    for (std::string_view help : {"--help", "-h"}) {
        CommandLine line({"--headless", help, "--frames"});
        EXPECT_TRUE(line.Help());
        EXPECT_EQ(line.Error(), "");
    }
    for (std::string_view option :
         {"  --headless ", "  --frames N ", "  --screenshot FILE ", "  --editor ", "  --help "})
        EXPECT_NE(CommandLine::Usage.find(option), std::string_view::npos) << option;
}

}  // namespace
}  // namespace CommandLineTests
