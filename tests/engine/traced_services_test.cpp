/*
 * The headless services are wrapped so that calls made through the wrapper are passed on and leave
 * a line in a trace. The tests make their calls through the wrapped set, then compare the trace
 * with the expected lines or look at the headless services directly to see that the call arrived.
 * HTTP answers are delivered by polling, so their lines come later than those of the requests.
 */
#include "engine/traced_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/file_store.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_http.h"
#include "platform/headless/recording_log.h"

namespace {

using Lines = std::vector<std::string>;

class TracedServicesTest : public ::testing::Test {
 protected:
  platform::RecordingTrace trace;
  platform::FileStore store{""};
  platform::HeadlessAudio audio;
  platform::HeadlessHttp http;
  // The list names the methods the host lacks, and 0.9 is what getScaleLevel returns.
  platform::HeadlessHost host{{"showFullAd"}, 0.9f};
  // Members are built in the order they are declared, so the services and the trace must stay
  // above the wrapper that points to them, and the reference below must come after it.
  engine::TracedServices traced{
      engine::Services{.store = &store, .audio = &audio, .http = &http, .host = &host}, trace};
  const engine::Services& s = traced.services();
};

struct TraceCase {
  const char* name;
  std::function<void(const engine::Services&)> act;
  Lines expected;
};

TEST_F(TracedServicesTest, EachCallWritesItsLine) {
  // Some silence is expected as well: a host lookup that succeeds and reads from the store leave
  // no line, while a failed lookup does. Music lines carry the name of the track last started and
  // have none before the first. Volumes are written in the short form of %g, so 1.0 becomes "1"
  // and 0.2 stays "0.2".
  const std::vector<TraceCase> cases = {
      {"effect", [](auto& s) { s.audio->play_effect("Tap.mp3", 1, 0, 1); }, {"sound Tap.mp3"}},
      {"stop effects", [](auto& s) { s.audio->stop_all_effects(); }, {"stop-effects"}},
      {"volumes use %g",
       [](auto& s) {
         s.audio->set_music_volume(0.2f);
         s.audio->set_effects_volume(1.0f);
         s.audio->set_music_volume(0.0f);
       },
       {"volume music 0.2", "volume effects 1", "volume music 0"}},
      {"pause before any track", [](auto& s) { s.audio->pause_music(); }, {"music pause"}},
      {"music names the track last started",
       [](auto& s) {
         s.audio->play_music("mainmenu.mp3", true);
         s.audio->pause_music();
         s.audio->resume_music();
         s.audio->play_music("game.mp3", true);
         s.audio->pause_music();
       },
       {"music play mainmenu.mp3", "music pause mainmenu.mp3", "music resume mainmenu.mp3",
        "music play game.mp3", "music pause game.mp3"}},
      {"host lookup found is silent, calls are named",
       [](auto& s) {
         s.host->has_method("C", "moreGames", "()V");
         s.host->call_void("C", "moreGames");
         s.host->call_float("C", "getScaleLevel");
       },
       {"host moreGames", "host getScaleLevel"}},
      {"host lookup failing",
       [](auto& s) { s.host->has_method("C", "showFullAd", "()V"); },
       {"host-missing showFullAd"}},
      {"store writes and flush, reads silent",
       [](auto& s) {
         s.store->set_int("temp", -1);
         s.store->set_string("PLAYER_1_NAME", "Player 1");
         s.store->get_int("temp");
         s.store->get_string("PLAYER_1_NAME");
         s.store->flush();
       },
       {"store temp=-1", "store PLAYER_1_NAME=Player 1", "flush"}},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh trace and wrapper for each case, so no lines and no track name carry over. The
    // services behind them are shared.
    platform::RecordingTrace case_trace;
    engine::TracedServices case_traced(
        engine::Services{.store = &store, .audio = &audio, .http = &http, .host = &host},
        case_trace);
    c.act(case_traced.services());
    EXPECT_EQ(case_trace.lines(), c.expected);
  }
}

TEST_F(TracedServicesTest, CallsReachTheWrappedServices) {
  s.audio->play_music("mainmenu.mp3", true);
  s.audio->set_music_volume(0.2f);
  s.audio->play_effect("Tap.mp3", 1, 0, 1);
  s.store->set_int("temp", 1);
  s.store->set_string("name", "Ann");
  s.host->call_void("C", "rateUs");

  // These checks ask the headless services themselves, past the wrapper; the reads through the
  // wrapper further down check the way back.
  EXPECT_EQ(audio.music_file(), "mainmenu.mp3");
  EXPECT_FLOAT_EQ(audio.music_volume(), 0.2f);
  EXPECT_EQ(audio.effects(), Lines{"Tap.mp3"});
  EXPECT_EQ(s.store->get_int("temp"), 1);
  EXPECT_EQ(store.get_string("name"), "Ann");
  EXPECT_TRUE(s.host->has_method("C", "getScaleLevel", "()F"));
  EXPECT_FLOAT_EQ(s.host->call_float("C", "getScaleLevel"), 0.9f);
  // Only calls are in this list; the lookup made just before is not.
  EXPECT_EQ(host.calls(), (Lines{"rateUs", "getScaleLevel"}));
  EXPECT_EQ(s.trace, &trace);
}

TEST_F(TracedServicesTest, HttpAnswersAreTracedOnlyWhenDelivered) {
  auto owner = std::make_shared<int>(0);
  std::vector<bool> answers;
  // Takes a weak pointer, so the request itself does not keep its owner alive.
  const auto request = [&](std::weak_ptr<void> who) {
    s.http->get("http://probe.test/", who, [&](bool answered) { answers.push_back(answered); });
  };

  request(owner);
  s.http->poll();
  http.set_answer(platform::ProbeAnswer::fail);
  request(owner);
  s.http->poll();
  auto gone = std::make_shared<int>(0);
  request(gone);
  // The owner goes after the request but before the poll, so the callback is not run and no answer
  // is traced. That leaves three request lines but only two answers.
  gone.reset();
  s.http->poll();

  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(trace.lines(),
            (Lines{"http GET http://probe.test/", "http answer ok", "http GET http://probe.test/",
                   "http answer fail", "http GET http://probe.test/"}));
}

// Only services that exist are wrapped: an absent one stays null, so callers can still test for
// it. The log is handed on as the very same object.
TEST(TracedServices, MissingServicesStayMissingAndOthersPassThrough) {
  platform::RecordingTrace trace;
  platform::RecordingLog log;
  engine::TracedServices traced(engine::Services{.log = &log}, trace);
  const engine::Services& s = traced.services();
  EXPECT_EQ(s.log, &log);
  EXPECT_EQ(s.store, nullptr);
  EXPECT_EQ(s.audio, nullptr);
  EXPECT_EQ(s.http, nullptr);
  EXPECT_EQ(s.host, nullptr);
}

}  // namespace
