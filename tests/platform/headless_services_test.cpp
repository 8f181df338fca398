#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_http.h"

namespace {

using platform::ProbeAnswer;

// The answers expected over three polls; an empty list means the callback never runs.
struct HttpCase {
  ProbeAnswer answer;
  std::vector<bool> delivered;
};

TEST(HeadlessHttp, AnswersAtTheNextPollAsSet) {
  const std::vector<HttpCase> cases = {
      {ProbeAnswer::ok, {true}}, {ProbeAnswer::fail, {false}}, {ProbeAnswer::none, {}}};
  for (const HttpCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform::HeadlessHttp http(c.answer);
    auto owner = std::make_shared<int>(0);
    std::vector<bool> delivered;
    http.get("http://probe.test/", owner, [&](bool answered) { delivered.push_back(answered); });
    EXPECT_TRUE(delivered.empty()) << "answered inside get()";
    // The extra polls would expose a request that stays queued after its answer.
    for (int frame = 0; frame < 3; ++frame) http.poll();
    EXPECT_EQ(delivered, c.delivered) << "answered once, at the first poll";
  }
}

TEST(HeadlessHttp, OwnerGoneBeforeThePollGetsNothing) {
  platform::HeadlessHttp http(ProbeAnswer::ok);
  auto owner = std::make_shared<int>(0);
  bool called = false;
  http.get("http://probe.test/", owner, [&](bool) { called = true; });
  // This drops the test's only reference. The pending request must not keep the owner alive
  // itself, or the callback would still run.
  owner.reset();
  http.poll();
  http.poll();
  EXPECT_FALSE(called);
}

TEST(HeadlessHttp, RequestMadeByAnAnswerWaitsForTheNextPoll) {
  platform::HeadlessHttp http(ProbeAnswer::ok);
  auto owner = std::make_shared<int>(0);
  int answers = 0;
  http.get("http://a.test/", owner, [&](bool) {
    ++answers;
    // Queued while poll() is delivering. Were it answered in the same pass, the count would
    // already be 2 after the first poll.
    http.get("http://b.test/", owner, [&](bool) { ++answers; });
  });
  http.poll();
  EXPECT_EQ(answers, 1);
  http.poll();
  EXPECT_EQ(answers, 2);
}

struct LookupCase {
  const char* name;
  const char* signature;
  bool found;
};

TEST(HeadlessHost, LookupNeedsTheNameAndTheRightSignature) {
  // The listed name is reported as absent even when asked for with the right signature.
  platform::HeadlessHost host({"showFullAd"}, 0.9f);
  const std::vector<LookupCase> cases = {
      {"moreGames", "()V", true},   {"extiDialog", "()V", true},    {"moreGames", "()F", false},
      {"showFullAd", "()V", false}, {"getScaleLevel", "()F", true}, {"getScaleLevel", "()V", false},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(host.has_method("org/x/Host", c.name, c.signature), c.found)
        << c.name << " " << c.signature;
  }
  EXPECT_FLOAT_EQ(host.call_float("org/x/Host", "getScaleLevel"), 0.9f);
  host.call_void("org/x/Host", "rateUs");
  // Only calls are recorded, in order; the six lookups above leave no trace.
  EXPECT_EQ(host.calls(), (std::vector<std::string>{"getScaleLevel", "rateUs"}));
}

TEST(HeadlessHost, ScaleMethodExistsOnlyWhileAScaleIsSet) {
  platform::HeadlessHost host;
  EXPECT_FALSE(host.has_method("C", "getScaleLevel", "()F"));
  host.set_scale(0.8f);
  EXPECT_TRUE(host.has_method("C", "getScaleLevel", "()F"));
  EXPECT_FLOAT_EQ(host.call_float("C", "getScaleLevel"), 0.8f);
  // Being listed as missing outweighs the scale, which is still set.
  host.set_missing({"getScaleLevel"});
  EXPECT_FALSE(host.has_method("C", "getScaleLevel", "()F"));
}

TEST(HeadlessAudio, MusicPausesAndResumesTheTrackLastStarted) {
  platform::HeadlessAudio audio;
  audio.resume_music();
  EXPECT_FALSE(audio.music_playing()) << "nothing was paused";
  audio.play_music("mainmenu.mp3", true);
  audio.pause_music();
  EXPECT_TRUE(audio.music_paused());
  EXPECT_FALSE(audio.music_playing());
  audio.resume_music();
  EXPECT_TRUE(audio.music_playing());
  EXPECT_FALSE(audio.music_paused());
  EXPECT_EQ(audio.music_file(), "mainmenu.mp3");
  EXPECT_TRUE(audio.music_looping());
}

TEST(HeadlessDevice, WritableFolderIsCreatedWhenAskedFor) {
  const auto folder = std::filesystem::temp_directory_path() / "qm-device-test" / "inner";
  // Removing the parent too means that two levels have to be created.
  std::filesystem::remove_all(folder.parent_path());
  platform::HeadlessDevice device("fr", folder.string());
  EXPECT_EQ(device.language(), "fr");
  // This call has to come before the directory check, because asking for the folder is what must
  // guarantee it exists.
  EXPECT_EQ(device.writable_folder(), folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::filesystem::remove_all(folder.parent_path());
  EXPECT_EQ(platform::HeadlessDevice().language(), "en");
}

}  // namespace
