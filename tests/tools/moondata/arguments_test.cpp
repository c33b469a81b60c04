/*
 * Checks the command-line parser by what it returns, which is either an Options or an
 * ArgumentError. Accepted lines go through Parsed, which unwraps the Options to be compared field
 * by field. Refused lines go straight to ParseArguments, since there the error is the wanted
 * result.
 */
#include "tools/moondata/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace lunacron::moondata {
namespace {

Options Parsed(std::vector<std::string_view> arguments) {
  const auto result = ParseArguments(arguments);
  // ADD_FAILURE marks the test as failed but lets it run on, so an unexpected error gives its
  // message here and default Options below.
  if (const auto* error = std::get_if<ArgumentError>(&result)) ADD_FAILURE() << error->message;
  return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

TEST(ParseArguments, DefaultsAreTheShippedTable) {
  const Options options = Parsed({});
  EXPECT_EQ(options.zone, "Asia/Tokyo");
  EXPECT_EQ(options.fromYear, 1900);
  EXPECT_EQ(options.toYear, 2100);
  EXPECT_EQ(options.outPath, "");
  EXPECT_FALSE(options.help);
}

TEST(ParseArguments, ReadsEveryOption) {
  const Options options =
      Parsed({"--zone", "Europe/Berlin", "--from", "2000", "--to", "2000", "--out", "x.dat"});
  EXPECT_EQ(options.zone, "Europe/Berlin");
  EXPECT_EQ(options.fromYear, 2000);
  EXPECT_EQ(options.toYear, 2000);
  EXPECT_EQ(options.outPath, "x.dat");
  EXPECT_TRUE(Parsed({"--help"}).help);
  // Both ends of the accepted range are inclusive: 1000 and 3000 pass, while 999 and 3001 are
  // refused below.
  EXPECT_EQ(Parsed({"--from", "1000", "--to", "3000"}).toYear, 3000);
}

TEST(ParseArguments, RejectsBadCommandLines) {
  const std::vector<std::vector<std::string_view>> bad = {
      {"--zone"},                          // no value
      {"--zone", ""},                      // empty zone
      {"--out", ""},                       // empty file name
      {"--from", "19x0"},                  // not a number
      {"--from", "1900 "},                 // trailing text
      {"--from", ""},                      //
      {"--to", "999"},                     // before the Delta T range we allow
      {"--to", "3001"},                    // after it
      {"--from", "2001", "--to", "2000"},  // reversed
      {"--to", "1899"},                    // reversed against the default start
      {"--year", "2000"},                  // unknown option
      {"2000"},                            // stray value
      {"--zone=Asia/Tokyo"},               // only the separate form
  };
  for (const auto& arguments : bad) {
    const auto result = ParseArguments(arguments);
    // The assertion must stop the test here, because std::get on the wrong alternative would
    // throw. Printing front() needs at least one argument in each row.
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(result)) << arguments.front();
    EXPECT_FALSE(std::get<ArgumentError>(result).message.empty());
  }
}

}  // namespace
}  // namespace lunacron::moondata
