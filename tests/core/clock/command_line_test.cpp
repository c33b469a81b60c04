/*
 * Checks the parsing of argument lists into a CommandLine for the clock, render and moon-info
 * commands, and the refusal of bad lists. Parse serves the accepted cases; the refused ones
 * inspect the returned variant themselves.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

CommandLine Parse(const std::vector<std::string>& args) {
  auto parsed = ParseCommandLine(args);
  // A non-fatal check: it prints the parser's message, then the std::get below throws on the wrong
  // alternative and ends the test.
  EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<CommandLineError>(parsed).message;
  return std::get<CommandLine>(parsed);
}

TEST(CommandLine, NoArgumentsIsTheClock) { EXPECT_EQ(Parse({}).command, Command::Clock); }

TEST(CommandLine, RenderWithEveryOption) {
  const CommandLine line =
      Parse({"--render", "out.png", "--at", "2024-02-29 06:00", "--size", "240", "--marks"});
  EXPECT_EQ(line.command, Command::Render);
  EXPECT_EQ(line.renderFile, "out.png");
  // 29 February exists in 2024, so this also shows that a leap day is accepted.
  EXPECT_EQ(line.at, MakeInstant({2024, 2, 29, 6, 0, 0}));
  EXPECT_EQ(line.sizePixels, 240);
  EXPECT_TRUE(line.marks);
}

TEST(CommandLine, MoonInfoTakesAnInstant) {
  const CommandLine line = Parse({"--moon-info", "--at", "2000-01-10 06:00"});
  EXPECT_EQ(line.command, Command::MoonInfo);
  EXPECT_TRUE(line.at);
}

TEST(CommandLine, RejectsBadArguments) {
  // The size 100 is refused even with --render, whereas 120 is refused here for want of it.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--render"},
      {"--render", "x.png", "--size", "100"},
      {"--size", "120"},
      {"--render", "x.png", "--at", "tomorrow"},
      {"--at"},
      {"--help", "--version"},
      {"--moon-info", "--marks"},
  };
  for (const auto& args : bad) {
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine(args))) << args[0];
  }
}

}  // namespace
}  // namespace lunacron
