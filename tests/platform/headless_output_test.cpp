#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_run.h"

namespace {

// The command line hands every line to standard output: a run of any length
// must then hold none of them, or its memory grows with its length.
TEST(HeadlessOutput, LinesGoEitherToTheListenerOrToTheRunNeverBoth) {
  platform::HeadlessOptions options;
  options.trace = true;
  std::size_t heard = 0, traced = 0, kept = 0;
  std::string error;
  {
    platform::HeadlessRun listened(options, [&](const platform::OutputLine& line) {
      ++heard;
      traced += line.trace;
    });
    ASSERT_TRUE(listened.launch(error)) << error;
    listened.run_until(3);
    EXPECT_TRUE(listened.output().empty());
  }
  {
    platform::HeadlessRun keeping(options);
    ASSERT_TRUE(keeping.launch(error)) << error;
    keeping.run_until(3);
    kept = keeping.output().size();
  }
  EXPECT_GT(traced, 0u);
  EXPECT_GT(heard, traced) << "debug lines reach the listener too";
  EXPECT_EQ(kept, heard) << "without a listener the run keeps the same lines";
}

TEST(HeadlessOutput, ForwardingLogAndTraceKeepNothing) {
  std::vector<std::string> forwarded;
  platform::RecordingLog log([&](const std::string& line) { forwarded.push_back(line); });
  platform::RecordingTrace trace([&](const std::string& line) { forwarded.push_back(line); });
  log.write("debug");
  trace.record("scene X none 0");
  EXPECT_EQ(forwarded, (std::vector<std::string>{"debug", "scene X none 0"}));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
