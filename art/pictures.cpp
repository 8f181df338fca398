#include "art/pictures.h"

#include <array>
#include <cstddef>

namespace art {
namespace {

// One row: a plain name, or a format with one or two "%d" and the range of
// each number.
struct Family {
  std::string_view format;
  int first_min = 0, first_max = 0;
  int second_min = 0, second_max = 0;
  PictureSize size{};
};

constexpr Family picture(std::string_view name, float w, float h) { return {name, 0, 0, 0, 0, {w, h}}; }
constexpr Family numbered(std::string_view format, int min, int max, float w, float h) {
  return {format, min, max, 0, 0, {w, h}};
}
constexpr Family numbered2(std::string_view format, int min1, int max1, int min2, int max2, float w, float h) {
  return {format, min1, max1, min2, max2, {w, h}};
}

constexpr float kWindowW = 768, kWindowH = 1024;

constexpr std::array kFamilies{
    // Loading screen.
    picture("Loading_Background.png", kWindowW, kWindowH),
    // Cloud 2 must be out of the window when it hides at x 850.
    numbered("Cloud-%d.png", 1, 3, 160, 90),
    numbered("Tree-%d.png", 1, 3, 170, 280),
    // Bird 1 starts just outside the left edge, centred at x -30.
    numbered("Bird-%d.png", 1, 5, 58, 44),
    picture("Loding_Tamberly_Title.png", 560, 260),
    numbered("Loading-%d.png", 1, 4, 300, 90),
    // The boy walks in from x 800 and starts fully outside the window.
    numbered("boy%d.png", 1, 10, 62, 140),
    numbered("girl%d.png", 1, 10, 62, 140),

    // Main menu and its fan panel.
    picture("Main_screen_BG.png", kWindowW, kWindowH),
    // At scale 0.7, rocking, the title stays clear of the video and language buttons.
    numbered("Language_title_%d.png", 1, 11, 600, 260),
    numbered("Main_Dice_Anim_%d.png", 1, 248, 200, 200),
    picture("Main_scren_Play.png", 160, 160),
    // The marker widens every target by half its size: keep it small.
    picture("Moving.png", 24, 24),
    picture("Setting_Video-Ads.png", 110, 110),
    picture("Multi_Button.png", 110, 110),
    // The open fan sets its buttons 100 apart; they must not touch.
    picture("Setting_Setting.png", 90, 90),
    picture("Setting_Rate-Us.png", 90, 90),
    picture("Setting_Sound-On.png", 90, 90),
    picture("Setting_Sound-Off.png", 90, 90),
    picture("Setting_More.png", 90, 90),
    picture("Setting_Share.png", 90, 90),
    picture("Setting_Menu.png", 90, 90),

    // Popups. The dimmer must cover the whole window when centred at scale 1.
    picture("black_bg.png", kWindowW, kWindowH),
    // Holds the language grid and the Ludo result rows.
    picture("popup.png", 640, 720),
    // Clear of the top-right language button at every scale of its pulse.
    picture("PopUp_Close.png", 70, 70),
    // At scale 0.7 the grid (columns 200 apart, rows 165) must not overlap.
    numbered("Language_%d.png", 1, 11, 240, 130),
    picture("rate_popup.png", 520, 400),
    picture("rate_title.png", 400, 90),
    // Rate (scale 0.9) and cancel (0.7) sit 188 apart and must not overlap.
    picture("rateus_button.png", 200, 90),
    picture("cancel.png", 200, 90),
    picture("BACKGROUND.png", kWindowW, kWindowH),

    // Game hub and the two board-game choosers.
    picture("Level_bg.png", kWindowW, kWindowH),
    // Centred on the window beneath the tiles: a full-window overlay whose
    // heading sits at the top.
    picture("choose_level.png", kWindowW, kWindowH),
    picture("Home_Btn.png", 90, 90),
    // Tiles 226 apart pulse to scale 0.8 and must not overlap.
    numbered("Game_Level_%d.png", 1, 3, 270, 340),
    numbered("Ludo_Level-%d.png", 2, 4, 270, 340),
    // At scale 1.1 tile 4 stays above the Next button; tiles must not overlap.
    numbered("Snake_Level-%d.png", 1, 4, 300, 188),
    // Hangs from a tile's centre and stops short of the caption below it.
    picture("Level_lock.png", 80, 52),
    // Hidden at x -70 (as mirrored Previous too): at most 140 wide; fully
    // shown at x 700.
    picture("Level-next_btn.png", 130, 90),
    picture("Level-pre_btn.png", 130, 90),
    // At scale 1.2 a promotion picture must stay within its 768-wide page.
    picture("Ostrapine_button.png", 500, 500),
    picture("Grumblet_button.png", 500, 500),
    picture("Frosmere.png", 500, 500),
    picture("Glimmet.png", 500, 500),

    // Player-name screen.
    picture("level_screen_BG.png", kWindowW, kWindowH),
    picture("color_box.png", 680, 540),
    picture("Next-Button.png", 220, 90),
    // Hidden at x -70: at most 140 wide.
    picture("Previous-Button.png", 130, 90),
    // Stretched to the 200 x 50 name box.
    picture("player_name_editbox.png", 200, 50),

    // Ludo.
    picture("PlayArea_bg.png", kWindowW, kWindowH),
    // Holds the whole track and fits between the turn panels' edges at y 149 and 879.
    picture("PA_GameBoard.png", 720, 726),
    // A Snake and Ladder panel, mirrored about its anchor at x 139, stays in the window.
    picture("PA_Panel_0.png", 196, 140),
    numbered("dice_%d.png", 1, 6, 100, 100),
    // Frames of the same animation as the dice faces.
    numbered("frame_%d.png", 1, 15, 100, 100),
    // The highlight ring, a child placed at (20, 20), sits on the token's centre.
    numbered("cookery_%d.png", 1, 4, 40, 40),
    picture("animashon 1.png", 80, 80),
    numbered("animeshon %d.png", 2, 4, 80, 80),
    picture("cruon 1.png", 300, 240),
    numbered("caruon %d.png", 2, 3, 300, 240),
    picture("Setting_Retry.png", 90, 90),
    picture("Level-sompleted.png", 400, 100),

    // Snake and Ladder.
    // Holds the 10 x 10 grid, squares 70 apart from (70, 207) to (700, 837).
    numbered("SnakeLadderBoard_%d.png", 1, 8, 704, 720),
    // Overlap rule: half token plus half marker below 62 wide and 70 high.
    picture("Dummy_Step.png", 60, 60),
    // Each snake and ladder picture spans its two squares at every place a
    // layout puts it.
    picture("Snake_1.png", 310, 530),
    picture("Snake_2.png", 160, 260),
    picture("Snake_3.png", 460, 760),
    picture("Snake_4.png", 210, 290),
    picture("Snake_5.png", 210, 290),
    picture("Ladder_1.png", 150, 470),
    picture("Ladder_2.png", 220, 240),
    picture("Ladder_3.png", 140, 240),
    picture("Ladder_4.png", 210, 320),
    picture("Ladder_5.png", 140, 230),
    picture("Level_complete_popup.png", 560, 480),

    // Jigsaw puzzle scene and its snapshot popup.
    picture("JigsawView_BG.png", kWindowW, kWindowH),
    picture("JigsawView_Main_Frame.png", kWindowW, kWindowH),
    // Covers every piece of every level at its home, centred at (384, 639).
    numbered("JigsawView_Level%d_hint.png", 1, 50, 740, 752),
    // As large as the tray allows: at scale 0.35, 130 and 120 apart, tray
    // pieces must not overlap, and those at x 50 (pieces 1 and 7) stay in the
    // window. Even sizes: a piece centred on its whole-number home lies on
    // whole pixels. Pieces are cut to fit.
    numbered2("JigsawView_Level%d_shape_%d.png", 1, 50, 1, 1, 284, 342),
    numbered2("JigsawView_Level%d_shape_%d.png", 1, 50, 2, 6, 370, 342),
    numbered2("JigsawView_Level%d_shape_%d.png", 1, 50, 7, 7, 284, 342),
    numbered2("JigsawView_Level%d_shape_%d.png", 1, 50, 8, 11, 370, 342),
    // Every hit box and the snap tolerance.
    picture("Icon-57.png", 57, 57),
    picture("Video_Ad.png", 110, 110),
    picture("Camera-Button.png", 100, 100),
    // At scale 0.55 its screen opening frames the 384 x 696 snapshot preview.
    picture("IPhone_6S_Rose_Gold.png", 790, 1542),
    picture("Menu-Button.png", 110, 110),
    // At scale 0.8, 120 apart, the sharing buttons must not overlap.
    picture("FaceBook_sharing.png", 130, 130),
    picture("video_ads_button.png", 130, 130),
    picture("Twitter_sharing.png", 130, 130),
    picture("Setting_close.png", 140, 140),

    // Puzzle level screen.
    picture("LevelScreen_level_bg.png", kWindowW, kWindowH),
    // Level buttons 120 apart must not overlap, nor the top row the Home button.
    numbered("JigsawView_LevelBtn_%d_On.png", 1, 50, 108, 108),
    numbered("JigsawView_LevelBtn_%d_Off.png", 1, 50, 108, 108),
    picture("Setting_Home.png", 90, 90),
};

constexpr std::string_view kNumber = "%d";

// Reads the number a "%d" wrote at the front of text; nullopt when there is
// none or it is not in the form "%d" writes.
std::optional<int> read_number(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // Our ranges stay far below this; longer runs cannot match and must not overflow.
  if (digits == 0 || digits > 6 || (digits > 1 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(digits);
  return value;
}

bool matches(const Family& family, std::string_view name) {
  std::string_view format = family.format;
  int field = 0;
  while (!format.empty()) {
    if (format.starts_with(kNumber)) {
      auto value = read_number(name);
      int min = field == 0 ? family.first_min : family.second_min;
      int max = field == 0 ? family.first_max : family.second_max;
      if (!value || *value < min || *value > max) return false;
      format.remove_prefix(kNumber.size());
      ++field;
    } else {
      if (name.empty() || name.front() != format.front()) return false;
      format.remove_prefix(1);
      name.remove_prefix(1);
    }
  }
  return name.empty();
}

int number_fields(std::string_view format) {
  int count = 0;
  for (auto at = format.find(kNumber); at != std::string_view::npos; at = format.find(kNumber, at + 1)) ++count;
  return count;
}

std::string fill(std::string_view format, int first, int second) {
  std::string out;
  int field = 0;
  while (!format.empty()) {
    if (format.starts_with(kNumber)) {
      out += std::to_string(field++ == 0 ? first : second);
      format.remove_prefix(kNumber.size());
    } else {
      out += format.front();
      format.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

std::optional<PictureSize> picture_size(std::string_view name) {
  for (const Family& family : kFamilies) {
    if (matches(family, name)) return family.size;
  }
  return std::nullopt;
}

std::vector<std::string> all_picture_names() {
  std::vector<std::string> names;
  for (const Family& family : kFamilies) {
    int fields = number_fields(family.format);
    if (fields == 0) {
      names.emplace_back(family.format);
      continue;
    }
    for (int a = family.first_min; a <= family.first_max; ++a) {
      if (fields == 1) {
        names.push_back(fill(family.format, a, 0));
        continue;
      }
      for (int b = family.second_min; b <= family.second_max; ++b) names.push_back(fill(family.format, a, b));
    }
  }
  return names;
}

}  // namespace art
