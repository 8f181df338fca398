/*
 * A description with hard-to-store values is written to text and read back, first untouched and
 * then with single elements replaced, removed or added. The accepted variants must give equal
 * values, and the refused ones must give no result and a message that names the problem. Nearly
 * all the input starts from the writer's own output, so a change to its layout or keys reaches
 * every test here.
 */
#include "engine/particle_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The values are picked to show up losses: 0.1, a third and 1e-7 have no short exact form in
// binary, and zeros, negatives and the colour limits 0 and 255 sit at the edges. The start colour
// has four different channels, so two swapped channels would be noticed.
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
  d.start_colour_variance = {1, 2, 3, 4};
  d.end_colour_variance = {255, 0, 9, 0};
  d.start_size = 33.3f;
  d.end_size = 0;
  d.gravity_x = -0.5f;
  d.gravity_y = -980.125f;
  return d;
}

// Replaces the value element that follows <key>`key`</key> in a written
// description; an empty `value` removes the key and its value.
std::string with_value(const std::string& text, const std::string& key, const std::string& value) {
  std::string key_element = "<key>" + key + "</key>";
  std::size_t at = text.find(key_element);
  // A key that is not there leaves the text as it was.
  if (at == std::string::npos) return text;
  std::size_t start = text.find('<', at + key_element.size());
  // The element name ends at a space, ">" or "/", so <real> gives "real" and an opening tag with
  // attributes would work too.
  std::size_t name_end = text.find_first_of(" >/", start + 1);
  std::string name = text.substr(start + 1, name_end - start - 1);
  // The 3 counts the "</" and ">" around the name: "</real>" is 4 + 3 = 7 characters. The old
  // value must have a closing tag and hold no nested element of its own name.
  std::size_t end = text.find("</" + name + ">", start) + name.size() + 3;
  if (value.empty()) return text.substr(0, at) + text.substr(end);
  return text.substr(0, start) + value + text.substr(end);
}

TEST(ParticleDescription, RoundTripKeepsEveryValueExactly) {
  engine::ParticleDescription d = awkward();
  // Starts non-empty so that the last check shows a successful read clears an old message.
  std::string error = "stale";
  auto back = engine::read_particle_description(engine::write_particle_description(d), error);
  ASSERT_TRUE(back.has_value()) << error;
  // Compared exactly, not nearly: the writer has to put out enough digits for each float to come
  // back as the same value.
  EXPECT_EQ(*back, d);
  EXPECT_TRUE(error.empty());
}

TEST(ParticleDescription, IsAPropertyListOfOneDictWithAKeyPerField) {
  std::string text = engine::write_particle_description(awkward());
  // A search limited to position 0 finds the text only if it starts there.
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
  // The line breaks and indents are part of the check, 8 spaces inside the dict and 12 inside an
  // array, so a new layout in the writer needs new strings here.
  EXPECT_NE(text.find("<key>particle_count</key>\n        <integer>137</integer>"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<key>start_colour</key>\n        <array>\n            <integer>255</integer>"),
            std::string::npos);
}

TEST(ParticleDescription, ReadsHandWrittenLayout) {
  std::string text = engine::write_particle_description(awkward());
  // Each edit changes the form and not the value: a comment before the root, spaces around a
  // number, an integer where a real is allowed, and an array without line breaks. The result must
  // therefore still equal the unedited description.
  text.insert(text.find("<plist"), "<!-- a burst -->\n");
  text = with_value(text, "speed", "<real> 123.456 </real>");
  text = with_value(text, "angle_variance", "<integer>180</integer>");
  text = with_value(text, "start_colour",
                    "<array><integer>255</integer><integer>0</integer>"
                    "<integer>17</integer><integer>128</integer></array>");
  std::string error;
  auto back = engine::read_particle_description(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, awkward());

  // Descriptions without colour variances give every particle the same colours.
  text = with_value(with_value(text, "start_colour_variance", ""), "end_colour_variance", "");
  back = engine::read_particle_description(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  // The written variances were not all zero, so these zeros can only stand for the missing keys.
  EXPECT_EQ(back->start_colour_variance, (engine::ParticleColour{0, 0, 0, 0}));
  EXPECT_EQ(back->end_colour_variance, (engine::ParticleColour{0, 0, 0, 0}));
}

TEST(ParticleDescription, RejectsBadInputWithAMessage) {
  const std::string good = engine::write_particle_description(awkward());
  const std::string dict_end = "</dict>";
  auto added = [&](const std::string& more) {
    std::string text = good;
    // The extra elements go in just before the closing tag, after all the regular keys, so a
    // repeated key here is the second one met.
    return text.insert(text.find(dict_end), more);
  };
  std::string deep;
  // Five thousand levels that are never closed check that deep nesting ends in the ordinary
  // message too.
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  struct Case {
    std::string text;
    // Only a part of the message that must occur in it; the reader may say more.
    std::string message;
  };
  // The cases go from the text as a whole to the root, the dict, the keys and then single values.
  // Life must be above 0 while speed may be 0, and nan, inf and trailing letters are no numbers.
  // The particle count must be an integer element from 0 to 10000: 10001 is just outside,
  // 99999999999 does not fit in 32 bits, and 25 is refused when written as a real. Colours need
  // exactly four integers, so three, five, 256 and -3 all fail.
  const Case cases[] = {
      {"duration=1\n", "not well-formed XML"},
      {good.substr(0, good.size() / 2), "not well-formed XML"},
      {"", "not well-formed XML"},
      {"<plist>" + deep, "not well-formed XML"},
      {"<dict></dict>", "the root element must be <plist>"},
      {"<plist version=\"1.0\"></plist>", "exactly one <dict>"},
      {"<plist><dict/><dict/></plist>", "exactly one <dict>"},
      {added("<key>colour</key><integer>1</integer>"), "\"colour\" is not a known key"},
      {added("<key>life</key><real>2</real>"), "\"life\" appears twice"},
      {added("<key>life</key>"), "expected a <key> and its value, got <key> \"life\""},
      {added("<real>2</real>"), "expected a <key> and its value, got <real> \"2\""},
      {with_value(good, "gravity_y", ""), "missing key \"gravity_y\""},
      {"<plist><dict/></plist>", "missing key \"duration\""},
      {with_value(good, "life", "<real>0</real>"), "\"life\" needs a number above 0, got <real> \"0\""},
      {with_value(good, "life", "<real>-1</real>"), "\"life\" needs a number above 0"},
      {with_value(good, "speed", "<real>fast</real>"),
       "\"speed\" needs a number of 0 or more, got <real> \"fast\""},
      {with_value(good, "speed", "<string>12</string>"),
       "\"speed\" needs a number of 0 or more, got <string>"},
      {with_value(good, "speed", "<real>12px</real>"), "\"speed\" needs a number of 0 or more"},
      {with_value(good, "angle", "<real>nan</real>"), "\"angle\" needs a number, got <real> \"nan\""},
      {with_value(good, "gravity_y", "<real>inf</real>"), "\"gravity_y\" needs a number"},
      {with_value(good, "gravity_y", "<real/>"), "\"gravity_y\" needs a number, got <real> \"\""},
      {with_value(good, "particle_count", "<real>25</real>"),
       "\"particle_count\" needs an integer from 0 to 10000"},
      {with_value(good, "particle_count", "<integer>2.5</integer>"), "\"particle_count\" needs an integer"},
      {with_value(good, "particle_count", "<integer>10001</integer>"), "\"particle_count\" needs an integer"},
      {with_value(good, "particle_count", "<integer>99999999999</integer>"),
       "\"particle_count\" needs an integer"},
      {with_value(good, "start_colour",
                  "<array><integer>1</integer><integer>2</integer><integer>3</integer></array>"),
       "\"start_colour\" needs an array of four integers 0-255"},
      {with_value(good, "start_colour",
                  "<array><integer>1</integer><integer>2</integer><integer>3</integer>"
                  "<integer>256</integer></array>"),
       "\"start_colour\" needs an array of four integers"},
      {with_value(good, "end_colour",
                  "<array><integer>1</integer><integer>2</integer><integer>3</integer>"
                  "<integer>4</integer><integer>5</integer></array>"),
       "\"end_colour\" needs an array of four integers"},
      {with_value(good, "end_colour_variance",
                  "<array><integer>1</integer><integer>2</integer>"
                  "<integer>-3</integer><integer>4</integer></array>"),
       "\"end_colour_variance\" needs an array of four integers"},
      {with_value(good, "end_colour", "<string>1 2 3 4</string>"), "\"end_colour\" needs an array"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::read_particle_description(c.text, error).has_value()) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << error;
  }
}

}  // namespace
