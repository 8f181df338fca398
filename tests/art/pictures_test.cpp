#include "art/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Every picture name the game's screens load, written down from the screens
// themselves: numbered names as the format and the numbers the code feeds it.
struct NameRange {
  // A printf format with up to two %d; a plain name has none.
  const char* format;
  // Both ends are included. The default 0..0 still runs the loop once, which is how a name without
  // a number gets entered.
  int min = 0, max = 0;
  // Used by the puzzle piece names alone, whose entry expands to 50 x 11 = 550 names.
  int second_min = 0, second_max = 0;
};

// Spelling, spaces and capitals count to the letter, because the table is compared with these
// strings as they stand. Members left out of an entry take the defaults of NameRange.
const NameRange kGameNames[] = {
    {"Loading_Background.png"}, {"Cloud-%d.png", 1, 3}, {"Tree-%d.png", 1, 3}, {"Bird-%d.png", 1, 5},
    {"Loding_Tamberly_Title.png"}, {"Loading-%d.png", 1, 4}, {"boy%d.png", 1, 10}, {"girl%d.png", 1, 10},
    {"Main_screen_BG.png"}, {"Language_title_%d.png", 1, 11}, {"Main_Dice_Anim_%d.png", 1, 248},
    {"Main_scren_Play.png"}, {"Moving.png"}, {"Setting_Video-Ads.png"}, {"Multi_Button.png"},
    {"Setting_Setting.png"}, {"Setting_Rate-Us.png"}, {"Setting_Menu.png"}, {"Setting_Sound-On.png"},
    {"Setting_Sound-Off.png"}, {"Setting_More.png"}, {"Setting_Share.png"}, {"black_bg.png"}, {"popup.png"},
    {"PopUp_Close.png"}, {"Language_%d.png", 1, 11}, {"rate_popup.png"}, {"rate_title.png"},
    {"rateus_button.png"}, {"cancel.png"}, {"BACKGROUND.png"}, {"Level_bg.png"}, {"choose_level.png"},
    {"Home_Btn.png"}, {"Game_Level_%d.png", 1, 3}, {"Level_lock.png"}, {"Level-next_btn.png"},
    {"Level-pre_btn.png"}, {"Ostrapine_button.png"}, {"Grumblet_button.png"}, {"Frosmere.png"}, {"Glimmet.png"},
    {"level_screen_BG.png"}, {"color_box.png"}, {"Next-Button.png"}, {"Previous-Button.png"},
    {"player_name_editbox.png"}, {"cookery_%d.png", 1, 4}, {"PlayArea_bg.png"}, {"PA_GameBoard.png"},
    {"PA_Panel_0.png"}, {"dice_%d.png", 1, 6}, {"frame_%d.png", 1, 15}, {"animashon 1.png"},
    {"animeshon %d.png", 2, 4}, {"cruon 1.png"}, {"caruon %d.png", 2, 3}, {"Setting_Retry.png"},
    {"Level-sompleted.png"}, {"Ludo_Level-%d.png", 2, 4}, {"SnakeLadderBoard_%d.png", 1, 8},
    {"Snake_%d.png", 1, 5}, {"Ladder_%d.png", 1, 5}, {"Dummy_Step.png"}, {"Level_complete_popup.png"},
    {"Snake_Level-%d.png", 1, 4}, {"JigsawView_BG.png"}, {"JigsawView_Main_Frame.png"},
    {"JigsawView_Level%d_hint.png", 1, 50}, {"JigsawView_Level%d_shape_%d.png", 1, 50, 1, 11}, {"Icon-57.png"},
    {"Video_Ad.png"}, {"Camera-Button.png"}, {"IPhone_6S_Rose_Gold.png"}, {"Menu-Button.png"},
    {"FaceBook_sharing.png"}, {"video_ads_button.png"}, {"Twitter_sharing.png"}, {"Setting_close.png"},
    {"LevelScreen_level_bg.png"}, {"JigsawView_LevelBtn_%d_On.png", 1, 50},
    {"JigsawView_LevelBtn_%d_Off.png", 1, 50}, {"Setting_Home.png"},
};

// Expands each range into finished names: {"animeshon %d.png", 2, 4} gives "animeshon 2.png",
// "animeshon 3.png" and "animeshon 4.png". A name produced by two entries is kept once, as the
// result is a set.
std::set<std::string> game_names() {
  std::set<std::string> names;
  char buffer[128];
  for (const NameRange& range : kGameNames) {
    for (int a = range.min; a <= range.max; ++a) {
      for (int b = range.second_min; b <= range.second_max; ++b) {
        // The game's own formatter; a second number the format lacks is ignored.
        std::snprintf(buffer, sizeof buffer, range.format, a, b);
        names.insert(buffer);
      }
    }
  }
  return names;
}

// An unknown name is reported as a failure and then treated as 0 x 0, so the test carries on
// instead of reading an empty optional.
art::PictureSize size_of(const std::string& name) {
  auto size = art::picture_size(name);
  EXPECT_TRUE(size.has_value()) << name;
  return size.value_or(art::PictureSize{0, 0});
}

// The box of a picture placed like a sprite: anchor at `at`, scaled; a
// negative scale mirrors the picture about its anchor.
Rect box(const std::string& name, Vec2 at, float scale = 1, Vec2 anchor = {0.5f, 0.5f}) {
  art::PictureSize s = size_of(name);
  float w = s.width * std::abs(scale), h = s.height * std::abs(scale);
  // The size above uses the absolute scale, so mirroring is done by moving the anchor to the
  // opposite side: {0.5, 1} becomes {0.5, 0}, and a box that hung below `at` now stands above it.
  // A centre anchor stays put.
  if (scale < 0) anchor = {1 - anchor.x, 1 - anchor.y};
  // The origin is the lower left corner: a 40 x 40 picture centred at (70, 207) spans x 50..90 and
  // y 187..227.
  return {{at.x - anchor.x * w, at.y - anchor.y * h}, {w, h}};
}

// The lower left corner is the origin, so a picture meant to fill the window is centred at (384,
// 512).
const Rect kWindow{{0, 0}, {768, 1024}};

// Equal edges pass, so a picture of exactly the window's size covers it.
bool covers(const Rect& outer, const Rect& inner) {
  return outer.min_x() <= inner.min_x() && outer.min_y() <= inner.min_y() && outer.max_x() >= inner.max_x() &&
         outer.max_y() >= inner.max_y();
}
// Touching edges count as intersecting, so a picture that ends exactly at the window's edge is not
// outside yet.
bool outside_window(const Rect& r) { return !r.intersects(kWindow); }

TEST(PictureTable, HoldsExactlyTheNamesTheGameLoads) {
  std::set<std::string> expected = game_names();
  std::vector<std::string> listed = art::all_picture_names();
  std::set<std::string> unique(listed.begin(), listed.end());

  // Building the set drops repeats, so the comparison of names below could not notice a name
  // listed twice; only the two sizes show it.
  EXPECT_EQ(unique.size(), listed.size()) << "a name is listed twice";
  EXPECT_EQ(unique, expected);
  for (const std::string& name : expected) EXPECT_TRUE(art::picture_size(name).has_value()) << name;
}

// Comparing with the floor lets 40 pass and 40.5 fail. The checks for more than zero also catch
// the 0 x 0 that size_of() returns for an unknown name.
TEST(PictureTable, SizesAreWholePixels) {
  for (const std::string& name : art::all_picture_names()) {
    art::PictureSize s = size_of(name);
    EXPECT_GT(s.width, 0) << name;
    EXPECT_GT(s.height, 0) << name;
    EXPECT_EQ(s.width, std::floor(s.width)) << name;
    EXPECT_EQ(s.height, std::floor(s.height)) << name;
  }
}

// Near misses for a lookup that parses numbers: just past either end of a range, a leading zero or
// plus sign, no digits, more digits than an int can hold, a trailing space, a missing extension
// and the bare format itself. Ludo_Level-1 is refused because that range starts at 2.
TEST(PictureTable, RejectsNamesOutsideTheGame) {
  const char* unknown[] = {
      "",
      "Image_Save.png",  // written by the snapshot, never loaded as a picture
      "Main_Dice_Anim_0.png",
      "Main_Dice_Anim_249.png",
      "Main_Dice_Anim_01.png",
      "Main_Dice_Anim_+1.png",
      "Main_Dice_Anim_.png",
      "Main_Dice_Anim_99999999999999999999.png",
      "Ludo_Level-1.png",
      "dice_7.png",
      "boy11.png",
      "JigsawView_Level51_hint.png",
      "JigsawView_Level1_shape_12.png",
      "JigsawView_Level1_shape_.png",
      "black_bg.png ",
      "black_bg",
      "Snake_%d.png",
  };
  for (const char* name : unknown) EXPECT_FALSE(art::picture_size(name).has_value()) << '"' << name << '"';
}

// Centred at scale 1, each of these must be at least 768 wide and 1024 high.
TEST(PictureTable, FullWindowPicturesCoverTheWindow) {
  const char* full[] = {"black_bg.png",       "Loading_Background.png", "Main_screen_BG.png",
                        "BACKGROUND.png",     "Level_bg.png",           "level_screen_BG.png",
                        "PlayArea_bg.png",    "JigsawView_BG.png",      "LevelScreen_level_bg.png"};
  for (const char* name : full) EXPECT_TRUE(covers(box(name, {384, 512}), kWindow)) << name;
  // The snapshot popup's dimmer is the same picture at scale 10.
  EXPECT_TRUE(covers(box("black_bg.png", {384, 512}, 10), kWindow));
}

// Pictures shown side by side at their places and scales must not overlap
// (touching edges count), or one touch would hit two of them.
struct Group {
  const char* what;
  std::vector<std::string> names;  // one per place, or one for all
  std::vector<Vec2> places;
  // Applies to the whole group. For pulsing tiles it is the largest scale of the pulse, where the
  // gaps are narrowest.
  float scale;
};

// Fills rows from left to right and steps downwards, hence the minus on y. With first {50, 180},
// steps 130 and 120 and 6 columns, item 6 starts the second row at (50, 60) and item 10 lands at
// (570, 60).
std::vector<Vec2> grid(Vec2 first, float dx, float dy, int columns, int count) {
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i) places.push_back({first.x + dx * (i % columns), first.y - dy * (i / columns)});
  return places;
}

// Each piece of a level has a picture of its own size.
std::vector<std::string> tray_pieces() {
  std::vector<std::string> names;
  for (int i = 1; i <= 11; ++i) names.push_back("JigsawView_Level1_shape_" + std::to_string(i) + ".png");
  return names;
}

TEST(PictureTable, NeighboursDoNotOverlapAtTheirScales) {
  const std::vector<Vec2> board_tiles{{134, 471}, {388, 471}, {614, 471}};
  const std::vector<Vec2> snake_tiles{{181, 715}, {575, 715}, {187, 269}, {575, 269}};
  const std::vector<Vec2> languages{{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                    {180, 400}, {380, 400}, {580, 400}, {180, 235}, {380, 235}};
  const Group groups[] = {
      {"hub tiles", {"Game_Level_1.png", "Game_Level_2.png", "Game_Level_3.png"}, board_tiles, 0.7f},
      {"hub tiles at pulse peak", {"Game_Level_1.png", "Game_Level_2.png", "Game_Level_3.png"}, board_tiles, 0.8f},
      {"Ludo items at pulse peak", {"Ludo_Level-2.png", "Ludo_Level-3.png", "Ludo_Level-4.png"}, board_tiles, 0.8f},
      {"Snake and Ladder tiles at pulse peak", {"Snake_Level-1.png"}, snake_tiles, 1.1f},
      {"language buttons", {"Language_1.png"}, languages, 0.7f},
      {"open fan", {"Setting_Setting.png", "Setting_Rate-Us.png", "Setting_Sound-On.png", "Setting_More.png",
                    "Setting_Share.png"}, grid({50, 100}, 100, 0, 5, 5), 1},
      {"puzzle level buttons", {"JigsawView_LevelBtn_1_On.png"}, grid({140.465f, 858.43f}, 120, 120, 5, 25), 1},
      {"puzzle tray", tray_pieces(), grid({50, 180}, 130, 120, 6, 11), 0.35f},
      {"sharing buttons", {"FaceBook_sharing.png", "video_ads_button.png", "Twitter_sharing.png"},
       {{260, 280}, {390, 280}, {510, 280}}, 0.8f},
  };
  for (const Group& group : groups) {
    std::vector<Rect> boxes;
    for (std::size_t i = 0; i < group.places.size(); ++i) {
      const std::string& name = group.names[group.names.size() == 1 ? 0 : i];
      boxes.push_back(box(name, group.places[i], group.scale));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(covers(kWindow, boxes[i])) << group.what << " #" << i << " leaves the window";
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << group.what << " #" << i << " and #" << j;
    }
  }
}

TEST(PictureTable, ButtonsKeepClearOfTheirNeighbours) {
  // Rate at scale 0.9 beside cancel at 0.7.
  EXPECT_FALSE(box("rateus_button.png", {293.14389f, 391.198425f}, 0.9f)
                   .intersects(box("cancel.png", {481.835602f, 391.198425f}, 0.7f)));
  // Close hangs from (670, 860), pulsing up to scale 1, over language button 2 at 0.7.
  EXPECT_FALSE(box("PopUp_Close.png", {670, 860}, 1, {0.5f, 1}).intersects(box("Language_3.png", {580, 740}, 0.7f)));
  // Snake and Ladder tile 4 at its pulse peak above the Next button at (700, 120).
  EXPECT_FALSE(box("Snake_Level-4.png", {575, 269}, 1.1f).intersects(box("Level-next_btn.png", {700, 120})));
  // Top row of puzzle levels under the Home button.
  EXPECT_FALSE(box("JigsawView_LevelBtn_5_On.png", {620.465f, 858.43f})
                   .intersects(box("Setting_Home.png", {689.497803f, 959.265442f})));
  // The rocking title between the video and language buttons.
  Rect title = box("Language_title_3.png", {384, 850}, 0.7f);
  // An upper bound for a turn of 3 degrees about a point inside the box: a corner moves sideways
  // by no more than its vertical distance from that point times the sine, and the full height
  // stands in for that distance. A title 100 high gains about 5.2 on each side.
  float lean = std::sin(3 * 3.14159265f / 180) * title.size.height;
  Rect rocked{{title.min_x() - lean, title.min_y()}, {title.size.width + 2 * lean, title.size.height}};
  EXPECT_FALSE(rocked.intersects(box("Setting_Video-Ads.png", {80, 954.273621f})));
  EXPECT_FALSE(rocked.intersects(box("Multi_Button.png", {662.542053f, 954.273621f})));
}

// A locked tile's padlock hangs from the tile's centre (anchor at its top
// middle) and rocks by up to 4 degrees; the caption band, in the tile
// picture's pixels from its top, is where the painters write the caption.
struct LockedTile {
  const char* picture;
  Vec2 at;
  // The caption band grows and moves with the tile, while the padlock keeps its own size, so both
  // ends of the pulse have to be tested.
  float rest_scale, peak_scale;
  // Counted downwards from the picture's top, so caption_top is the smaller number although y
  // points up in the window.
  float caption_top, caption_bottom;
};

TEST(PictureTable, PadlockKeepsClearOfTheLockedTilesCaption) {
  const LockedTile tiles[] = {
      {"Game_Level_3.png", {614, 471}, 0.7f, 0.8f, 250, 314},
      {"Ludo_Level-4.png", {614, 471}, 0.7f, 0.8f, 250, 314},
      {"Snake_Level-2.png", {575, 715}, 1.0f, 1.1f, 26, 70},
  };
  // Placed at the origin, so that its edges serve as offsets from a tile's centre: half its width
  // to the left and its full height down.
  Rect lock = box("Level_lock.png", {0, 0}, 1, {0.5f, 1});
  // How far a lower corner can dip below the resting padlock when it swings by 4 degrees. A
  // padlock 100 wide dips by at most 50 x 0.07 = 3.5.
  float lean = std::sin(4 * 3.14159265f / 180) * lock.size.width / 2;
  for (const LockedTile& t : tiles) {
    // Lowering the origin and adding the same amount to the height moves the bottom edge alone;
    // the top stays at the tile's centre.
    Rect hung{{t.at.x + lock.min_x(), t.at.y + lock.min_y() - lean}, {lock.size.width, lock.size.height + lean}};
    art::PictureSize size = size_of(t.picture);
    for (float scale : {t.rest_scale, t.peak_scale}) {
      // Turns pixels from the picture's top into window y. For a picture 400 high at y 471 and
      // scale 0.7, caption rows 250 to 314 would become 471 - 35 = 436 down to 471 - 79.8 = 391.2.
      float top = t.at.y + (size.height / 2 - t.caption_top) * scale;
      float bottom = t.at.y + (size.height / 2 - t.caption_bottom) * scale;
      Rect caption{{t.at.x - size.width * scale / 2, bottom}, {size.width * scale, top - bottom}};
      EXPECT_FALSE(hung.intersects(caption)) << t.picture << " at scale " << scale;
    }
  }
}

// These pictures are put out of sight by position, so no edge may peek in. At x = -70 a centred
// picture must be narrower than 140 to pass; at x = 1200 anything under 864 will do.
TEST(PictureTable, HiddenByPlacementMeansFullyOutsideTheWindow) {
  EXPECT_TRUE(outside_window(box("Level-pre_btn.png", {-70, 120})));
  EXPECT_TRUE(outside_window(box("Level-pre_btn.png", {-70, 238.627747f})));
  // With the centre anchor the mirrored box equals the plain one, so the scale of -1 does not
  // change the outcome.
  EXPECT_TRUE(outside_window(box("Level-next_btn.png", {-70, 120}, -1)));  // mirrored Previous
  EXPECT_TRUE(outside_window(box("Previous-Button.png", {-70, 120}, -1)));
  EXPECT_TRUE(outside_window(box("Level-next_btn.png", {1000.733948f, 238.627747f})));
  EXPECT_TRUE(outside_window(box("Level-next_btn.png", {1200, 120})));
  EXPECT_TRUE(outside_window(box("Moving.png", {845.452698f, 688.499329f})));
  EXPECT_TRUE(outside_window(box("boy1.png", {800, 175.552643f})));
  EXPECT_TRUE(outside_window(box("Cloud-2.png", {850, 830})));
  EXPECT_TRUE(outside_window(box("Bird-1.png", {-30, 650.772095f})));
  EXPECT_TRUE(outside_window(box("Loding_Tamberly_Title.png", {384, 1500})));
  // And shown where the buttons come back.
  EXPECT_TRUE(covers(kWindow, box("Level-next_btn.png", {700, 120})));
  // Fully inside means at most 140 wide here, and at most 136 for the Next button, which is 68
  // from the right edge.
  EXPECT_TRUE(covers(kWindow, box("Level-pre_btn.png", {70, 120})));
}

// Squares run back and forth, ten to a row, from the bottom: 1 is at (70, 207), 10 at (700, 207),
// 11 right above it at (700, 277), 20 at (70, 277) and 100 at (70, 837). Valid for n from 1 to
// 100.
Vec2 square_centre(int n) {
  int row = (n - 1) / 10, column = (n - 1) % 10;
  float x = row % 2 == 0 ? 70.0f + 70 * column : 700.0f - 70 * column;
  return {x, 207.0f + 70 * row};
}

// Tries each token on each square against the markers of the entire board, so a picture that grows
// too large fails on the neighbouring square.
TEST(PictureTable, SnakeLadderTokenOverlapsOnlyItsOwnSquare) {
  std::vector<Rect> markers;
  for (int m = 1; m <= 100; ++m) markers.push_back(box("Dummy_Step.png", square_centre(m)));
  for (int token = 1; token <= 4; ++token) {
    std::string token_name = "cookery_" + std::to_string(token) + ".png";
    for (int n = 1; n <= 100; ++n) {
      // Shifted by -8, the token is 62 from the square on its left instead of 70. With a token 40
      // wide, a marker must then be narrower than 2 x (62 - 20) = 84.
      for (float shift : {0.0f, -8.0f}) {
        Vec2 at = square_centre(n) + Vec2{shift, 0};
        Rect token_box = box(token_name, at);
        for (int m = 1; m <= 100; ++m) {
          bool overlaps = token_box.intersects(markers[m - 1]);
          // Works both ways: the token must overlap the marker of its own square and must miss the
          // other 99.
          EXPECT_EQ(overlaps, m == n) << token_name << " on square " << n << " shifted " << shift
                                      << ", marker " << m;
        }
      }
    }
  }
}

// The squares together span x 35..735 and y 172..872, so a board centred at (384, 512) has to be
// at least 702 x 720.
TEST(PictureTable, BoardsHoldTheSquaresTheGamesUse) {
  for (int b = 1; b <= 8; ++b) {
    Rect board = box("SnakeLadderBoard_" + std::to_string(b) + ".png", {384, 512});
    for (int n = 1; n <= 100; ++n) {
      Vec2 c = square_centre(n);
      EXPECT_TRUE(covers(board, {{c.x - 35, c.y - 35}, {70, 70}})) << "board " << b << " square " << n;
    }
  }
  // The Ludo track's outermost squares, and the turn panels' edges it must not cover.
  Rect ludo = box("PA_GameBoard.png", {384, 512});
  // These points require a board at least 662 wide and 696 high around the centre.
  for (Vec2 corner : {Vec2{57, 480}, Vec2{715, 580}, Vec2{335, 200}, Vec2{438, 860}, Vec2{57, 525}}) {
    EXPECT_TRUE(ludo.contains(corner)) << corner.x << "," << corner.y;
  }
  // The upper limit: between y 149 and 879 a centred board may be at most 726 high.
  EXPECT_GE(ludo.min_y(), 149);
  EXPECT_LE(ludo.max_y(), 879);
}

// Pins the token pictures at 40 x 40, which puts their centre at (20, 20) from a corner. A token
// of another size would move its centre away from that point.
TEST(PictureTable, RingChildSitsOnTheTokenCentre) {
  for (int token = 1; token <= 4; ++token) {
    art::PictureSize s = size_of("cookery_" + std::to_string(token) + ".png");
    EXPECT_EQ(s.width / 2, 20);
    EXPECT_EQ(s.height / 2, 20);
  }
}

TEST(PictureTable, PuzzlePicturesFitTheirPlaces) {
  // Every home position lies in x 114..645, y 379..915, under the hint. A
  // piece picture is padded with transparency past the hint's edges; that
  // its visible pixels stay inside the hint is checked on the generated
  // pieces (JigsawPieces).
  Rect hint = box("JigsawView_Level1_hint.png", {384, 639});
  // A rectangle that contains the four extreme corners contains each position between them, so the
  // single homes need no check here.
  for (Vec2 home : {Vec2{114, 379}, Vec2{645, 379}, Vec2{114, 915}, Vec2{645, 915}})
    EXPECT_TRUE(hint.contains(home)) << home.x << "," << home.y;
  // The phone picture around the 384 x 696.32 preview.
  Rect preview{{384 - 192, 540 - 348.16f}, {384, 696.32f}};
  // The preview spans x 192..576 and y 191.84..888.16. The phone is centred 10 higher, so its
  // lower half is the tight one: 358.16 at scale 0.55 calls for a picture about 1303 high.
  EXPECT_TRUE(covers(box("IPhone_6S_Rose_Gold.png", {384, 550}, 0.55f), preview));
}

}  // namespace
