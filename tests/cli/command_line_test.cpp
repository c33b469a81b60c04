/*
 * Checks how argument lists become a CommandLine or a CommandLineError. Accepted lists go through
 * Parse, which unwraps the result, while refused ones call ParseCommandLine directly and look only
 * at which alternative came back. The picture format is covered separately, as it follows from the
 * file name and not from an option.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

CommandLine Parse(const std::vector<std::string>& args) {
  auto parsed = ParseCommandLine(args);
  // The message is evaluated only when the expectation fails, so std::get does not throw for a
  // good parse. After a failure the std::get below throws, which ends the test.
  EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<CommandLineError>(parsed).message;
  return std::get<CommandLine>(parsed);
}

TEST(CommandLine, NoArgumentsIsTheClock) { EXPECT_EQ(Parse({}).command, Command::Clock); }

TEST(CommandLine, RenderWithEveryOption) {
  const CommandLine line =
      Parse({"--render", "out.png", "--at", "2024-02-29 06:00", "--size", "240", "--marks"});
  EXPECT_EQ(line.command, Command::Render);
  EXPECT_EQ(line.renderFile, "out.png");
  EXPECT_EQ(line.at, MakeInstant({2024, 2, 29, 6, 0, 0}));
  EXPECT_EQ(line.sizePixels, 240);
  EXPECT_TRUE(line.marks);
}

TEST(CommandLine, RenderWritesTheFormatItsExtensionNames) {
  const struct {
    const char* file;
    PictureFormat format;
  } cases[] = {
      {"out.png", PictureFormat::Png},      {"OUT.PNG", PictureFormat::Png},
      {"a.b/face.bmp", PictureFormat::Bmp}, {"face.jpg", PictureFormat::Jpeg},
      {"face.JPEG", PictureFormat::Jpeg},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse({"--render", c.file}).renderFormat, c.format) << c.file;
  // Only the last extension of the last path component counts: face.png.txt ends in txt, and the
  // dot in folder.png/face belongs to the folder.
  for (const char* refused : {"face.gif", "face.png.txt", "face", "folder.png/face", ".jpgx", "face."}) {
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine({"--render", refused}))) << refused;
  }
}

TEST(CommandLine, MoonInfoTakesAnInstant) {
  const CommandLine line = Parse({"--moon-info", "--at", "2000-01-10 06:00"});
  EXPECT_EQ(line.command, Command::MoonInfo);
  EXPECT_TRUE(line.at);
}

TEST(CommandLine, RejectsBadArguments) {
  // Some rows are wrong only in combination: --size 120 lacks --render, --marks does not go with
  // --moon-info, and --help and --version are two commands at once.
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
    // The label is the first argument, so each row needs at least one.
    EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine(args))) << args[0];
  }
}

}  // namespace
}  // namespace lunacron
