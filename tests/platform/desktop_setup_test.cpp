/*
 * Checks how the desktop platform code turns its surroundings into settings: a locale string into
 * a language, environment folders into a data folder, command-line words into options and a font
 * name into a file path. The first three take their input as arguments, so nothing in the real
 * environment has to change. The font test does change shared state, the engine's asset folder,
 * and puts it back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_options.h"
#include "platform/desktop/texture_bank.h"

namespace {

TEST(DesktopDevice, LanguageIsTheFirstTwoLettersOfLang) {
  struct Case {
    const char* lang;
    const char* language;
  };
  // POSIX begins with two letters yet must give "en", not "po", so taking a prefix alone is not
  // enough.
  const Case cases[] = {{"de_DE.UTF-8", "de"}, {"fr", "fr"},      {"PT_br", "pt"}, {"es.UTF-8", "es"},
                        {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"},
                        {nullptr, "en"},       {"1x_YY", "en"}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::language_from_locale(c.lang), c.language) << (c.lang ? c.lang : "unset");
}

TEST(DesktopDevice, WritableFolderFollowsXdgThenHome) {
  EXPECT_EQ(platform::data_folder_from("/x/data", "/home/a"), "/x/data/quenmarrow");
  // A relative first folder counts as unset.
  EXPECT_EQ(platform::data_folder_from("relative", "/home/a"), "/home/a/.local/share/quenmarrow");
  EXPECT_EQ(platform::data_folder_from(nullptr, "/home/a"), "/home/a/.local/share/quenmarrow");
  EXPECT_EQ(std::filesystem::path(platform::data_folder_from(nullptr, nullptr)).filename(), "quenmarrow");
}

TEST(DesktopOptions, ParsesTheWindowFlagsAndRejectsBadInput) {
  platform::DesktopOptions options;
  std::string error;
  ASSERT_TRUE(platform::parse_desktop_options({"--probe-url", "https://a.test/", "--host-scale", "0.9"},
                                              options, error));
  EXPECT_EQ(options.probe_url, "https://a.test/");
  EXPECT_EQ(options.host_scale, 0.9f);

  struct Bad {
    std::vector<std::string> args;
    const char* error;
  };
  const Bad bad[] = {
      {{"--seconds", "3"}, "unknown option '--seconds'"},
      {{"--host-scale"}, "option '--host-scale' needs a value"},
      {{"--host-scale", "big"}, "bad value 'big' for --host-scale"},
      {{"--host-scale", "nan"}, "bad value 'nan' for --host-scale"},
      {{"--probe-url", ""}, "bad value '' for --probe-url"},
  };
  for (const Bad& b : bad) {
    platform::DesktopOptions o;
    // The error string still holds the previous case's message, so each failure has to replace it,
    // not append.
    EXPECT_FALSE(platform::parse_desktop_options(b.args, o, error));
    EXPECT_EQ(error, b.error);
  }
}

}  // namespace

namespace {

TEST(FontFiles, TheAssetFolderComesFirstThenDejaVu) {
  const auto folder = std::filesystem::temp_directory_path() / ("qm-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "fonts");
  // The lookup must go by the file being there, since these bytes would not load as a font.
  std::ofstream(folder / "fonts" / "Own.ttf") << "not really a font";
  const std::string saved = engine::asset_folder();
  engine::set_asset_folder(folder.string());
  EXPECT_EQ(platform::font_file("fonts/Own.ttf"), (folder / "fonts" / "Own.ttf").string());
  EXPECT_EQ(platform::font_file("arial.ttf"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(platform::font_file("fonts/Marker Felt.ttf"),
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  // The checks above are EXPECTs, so a mismatch still reaches this restore.
  engine::set_asset_folder(saved);
  std::filesystem::remove_all(folder);
}

}  // namespace
