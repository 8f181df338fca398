#include "engine/particle_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::ParticleDescription awkward() {
  engine::ParticleDescription d;
  d.duration = 0.1f;
  d.particle_count = 137;
  d.life = 1.0f / 3;
  d.life_variance = 1e-7f;
  d.speed = 123.456f;
  d.speed_variance = 0;
  d.angle = -90.25f;
  d.angle_variance = 180;
  d.start_colour = {255, 0, 17, 128};
  d.end_colour = {0, 255, 254, 0};
  d.start_size = 33.3f;
  d.end_size = 0;
  d.gravity_x = -0.5f;
  d.gravity_y = -980.125f;
  return d;
}

// Replaces the value of `key` in a written description.
std::string with_value(const std::string& text, const std::string& key, const std::string& value) {
  std::size_t at = text.find(key + "=");
  std::size_t end = text.find('\n', at);
  return text.substr(0, at) + key + "=" + value + text.substr(end);
}

TEST(ParticleDescription, RoundTripKeepsEveryValueExactly) {
  engine::ParticleDescription d = awkward();
  std::string error = "stale";
  auto back = engine::read_particle_description(engine::write_particle_description(d), error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, d);
  EXPECT_TRUE(error.empty());
}

TEST(ParticleDescription, ReadsHandWrittenLayout) {
  std::string text = "# a ring\r\n\r\n" + engine::write_particle_description(awkward());
  text = with_value(text, "speed", " 123.456 \r");
  text = with_value(text, "start_colour", "255  0 17\t128");
  std::string error;
  auto back = engine::read_particle_description(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, awkward());
}

TEST(ParticleDescription, RejectsBadInputWithAMessage) {
  const std::string good = engine::write_particle_description(awkward());
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {good + "colour=1 2 3 4\n", "line 15: unknown key \"colour\""},
      {good + "life=2\n", "line 15: \"life\" appears twice"},
      {good.substr(0, good.rfind("gravity_y")), "missing key \"gravity_y\""},
      {"", "missing key \"duration\""},
      {good + "just words\n", "line 15: expected key=value"},
      {with_value(good, "life", "0"), "line 3: \"life\" needs a number above 0, got \"0\""},
      {with_value(good, "life", "-1"), "\"life\" needs a number above 0"},
      {with_value(good, "speed", "fast"), "\"speed\" needs a number of 0 or more, got \"fast\""},
      {with_value(good, "speed", "12px"), "\"speed\" needs a number of 0 or more"},
      {with_value(good, "angle", "nan"), "\"angle\" needs a number, got \"nan\""},
      {with_value(good, "gravity_y", "inf"), "\"gravity_y\" needs a number"},
      {with_value(good, "gravity_y", ""), "\"gravity_y\" needs a number, got \"\""},
      {with_value(good, "particle_count", "2.5"), "\"particle_count\" needs a whole number from 0 to 10000"},
      {with_value(good, "particle_count", "10001"), "\"particle_count\" needs a whole number"},
      {with_value(good, "particle_count", "99999999999"), "\"particle_count\" needs a whole number"},
      {with_value(good, "start_colour", "1 2 3"), "\"start_colour\" needs four whole numbers 0-255"},
      {with_value(good, "start_colour", "1 2 3 256"), "\"start_colour\" needs four whole numbers"},
      {with_value(good, "end_colour", "1 2 3 4 5"), "\"end_colour\" needs four whole numbers"},
      {with_value(good, "end_colour", "1 2 -3 4"), "\"end_colour\" needs four whole numbers"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::read_particle_description(c.text, error).has_value()) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
}

}  // namespace
