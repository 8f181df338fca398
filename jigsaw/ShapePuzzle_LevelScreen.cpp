/*
 * Lays out pages on one sliding layer and starts the puzzle whose button is tapped. Level buttons
 * and promotion pictures are children of page_layer, while the next, previous and home buttons
 * hang on the screen itself and stay put as turn_page slides the layer. Stored progress decides
 * which levels open, and a button's opacity then carries that state until Level_clicked checks it.
 * The choice reaches the puzzle through the global Level_no.
 */
#include "jigsaw/ShapePuzzle_LevelScreen.h"

#include <string>

#include "app/globals.h"
#include "app/helpers.h"
#include "app/scene_registry.h"
#include "app/store.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "jigsaw/Jigsaw_puzzle.h"
#include "jigsaw/design_units.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;
using jigsaw::design;

namespace {

// These opacities double as the lock state: Level_clicked lets a button through only at exactly
// 255.
constexpr unsigned char kOpen = 255;
constexpr unsigned char kLocked = 150;

// Pages 0 and 1 hold 25 levels each, five rows of five.
constexpr int kLevelsPerPage = 25;
constexpr int kColumns = 5;
constexpr float kFirstColumnX = 140.465f;
constexpr float kFirstRowY = 858.43f;
constexpr float kGridStep = 120;

constexpr float kPageWidth = 768;
constexpr engine::Size kPagesSize{3840, 1024};
constexpr int kLastPage = 5;
constexpr float kSlideSeconds = 0.5f;

// A picture, its place in page_layer's design units, and the function a touch on it calls.
struct Promo {
  const char* picture;
  Vec2 at;
  void (*open)();
};
// Slot k - 1 is picture k, centred on page k + 1.
constexpr Promo kPromos[] = {
    {"Ostrapine_button.png", {1920, 512}, &AdmobHelper::Game_1_clicked},
    {"Grumblet_button.png", {2688, 512}, &AdmobHelper::Game_2_clicked},
    {"Frosmere.png", {3456, 512}, &AdmobHelper::Game_3_clicked},
    {"Glimmet.png", {4224, 512}, &AdmobHelper::Game_4_clicked},
};
constexpr int kPromoCount = 4;

constexpr Vec2 kNextShown{700.733948f, 238.627747f};
constexpr Vec2 kNextGone{1000.733948f, 238.627747f};
constexpr Vec2 kPreviousShown{70, 238.627747f};
constexpr Vec2 kPreviousGone{-70, 238.627747f};
constexpr Vec2 kHomePlace{689.497803f, 959.265442f};
constexpr int kButtonZ = 100;

constexpr float kEntryZoom = 2;
constexpr float kEntryZoomSeconds = 0.5f;
constexpr float kKeypadAfter = 1.0f;
constexpr float kHomeAfter = 1.0f;

std::string level_picture(int k, const char* state) {
  return "JigsawView_LevelBtn_" + std::to_string(k) + "_" + state + ".png";
}

void place(engine::Node* node, Vec2 at) {
  if (node) node->set_position(design(at));
}

void cut_to(std::shared_ptr<engine::Scene> scene) {
  engine::Engine::current().director().replace_scene(std::move(scene));
}

}  // namespace

bool ShapePuzzle_LevelScreen::init() {
  set_anchor_point({0.5f, 1.0f});
  engine::log("LevelScreen_open");
  AdmobHelper::showAdFullScreen();
  set_scale(kEntryZoom);
  run_action(scale_to(kEntryZoomSeconds, 1));
  bg_sprite = screens::add_sprite(*this, "LevelScreen_level_bg.png", design({384, 512}), 0);
  // The alpha is 0, so the layer draws nothing itself and only carries the pages.
  auto pages = engine::make<engine::ColorLayer>(engine::Color4{120, 20, 0, 0}, kPagesSize);
  pages->set_position(0, 0);
  page_layer = pages.get();
  add_child(std::move(pages), 0);
  add_level_buttons();
  place_level_buttons();
  engine::log("LevelScreen_open444444");
  add_promo_pictures();
  engine::log("LevelScreen_open55555");
  add_fixed_buttons();
  engine::log("LevelScreen_open666666");
  listen_to_touches();
  schedule_once(&ShapePuzzle_LevelScreen::set_keypad_enable, kKeypadAfter);
  set_touch_enable(0);
  start_squeeze();
  return true;
}

void ShapePuzzle_LevelScreen::add_level_buttons() {
  engine::log("LevelScreen_open222");
  int lock_level = app::stored_int(app::kLockLevelKey);
  for (int k = 1; k <= jigsaw::kLevels; ++k) {
    screens::Button button = screens::add_button(*page_layer, level_picture(k, "Off"), {0, 0}, kButtonZ, k,
                                             [this](engine::MenuItem* sender) { Level_clicked(sender); });
    level_item[k] = button.item;
    level_menu[k] = button.menu;
    if (!level_item[k]) continue;
    // A button starts locked and opens if progress reaches it: with 3 stored, levels 1 to 3 open.
    level_item[k]->set_opacity(kLocked);
    if (lock_level >= k) {
      open_level(k);
      engine::log("Velbrook no of lelvel open %d", k);
    }
  }
  engine::log("LevelScreen_open%d", lock_level);
  // Comes after the loop, which would otherwise lock it again; with 0 stored, level 1 is still
  // open.
  open_level(1);
}

// Only the normal picture changes: the pressed one stays the Off picture.
void ShapePuzzle_LevelScreen::open_level(int k) {
  if (!level_item[k]) return;
  level_item[k]->set_opacity(kOpen);
  level_item[k]->set_normal_picture(level_picture(k, "On"));
}

// Built in single-precision steps: each row from the first button of the row
// above, each button from its left neighbour.
void ShapePuzzle_LevelScreen::place_level_buttons() {
  Vec2 f = app::window_factors();
  Vec2 row_start, at;
  for (int k = 1; k <= jigsaw::kLevels; ++k) {
    int i = (k - 1) % kLevelsPerPage;
    // Tested before the column check, since 0 is also a multiple of 5; a new page must start again
    // at the top row, not one row below the last.
    if (i == 0) {
      int page = (k - 1) / kLevelsPerPage;
      row_start = {kFirstColumnX + kPageWidth * static_cast<float>(page), kFirstRowY};
      at = row_start;
    } else if (i % kColumns == 0) {
      row_start.y -= kGridStep;
      at = row_start;
    } else {
      at.x += kGridStep;
    }
    // Scaled only here, so the running sums stay in design units. Level 32 has i = 6, so it is on
    // page 1, second row, second column: (908.465 + 120, 858.43 - 120) = (1028.465, 738.43) before
    // scaling. A missing menu leaves a gap.
    if (level_menu[k]) level_menu[k]->set_position(at.x * f.x, at.y * f.y);
  }
}

// Picture 1 lies at x = 2 * 768 + 384 = 1920, the middle of page 2.
void ShapePuzzle_LevelScreen::add_promo_pictures() {
  for (int k = 1; k <= kPromoCount; ++k)
    promo_picture[k] = screens::add_sprite(*page_layer, kPromos[k - 1].picture, design(kPromos[k - 1].at), 0);
}

void ShapePuzzle_LevelScreen::add_fixed_buttons() {
  screens::Button next = screens::add_button(*this, "Level-next_btn.png", design(kNextShown), kButtonZ,
                                         engine::kNoTag, [this](engine::MenuItem* s) { Next_clicked(s); });
  next_item = next.item;
  next_menu = next.menu;
  // Starts off-screen because the screen opens on page 0; turn_page brings it in.
  screens::Button previous =
      screens::add_button(*this, "Level-pre_btn.png", design(kPreviousGone), kButtonZ, engine::kNoTag,
                        [this](engine::MenuItem* s) { Previous_clicked(s); });
  previous_item = previous.item;
  previous_menu = previous.menu;
  screens::Button home = screens::add_button(*this, "Setting_Home.png", design(kHomePlace), kButtonZ,
                                         engine::kNoTag, [this](engine::MenuItem* s) { Home_clicked(s); });
  home_item = home.item;
  home_menu = home.menu;
}

void ShapePuzzle_LevelScreen::Level_clicked(engine::MenuItem* sender) {
  if (!sender) return;
  // Set before the scene is made, since Jigsaw_puzzle::init builds its picture names from it.
  Level_no = sender->tag();
  engine::log("LevelScreen_open_level_touch11111111");
  if (Level_no < 1 || Level_no > jigsaw::kLevels || !level_item[Level_no]) return;
  // A locked button still receives taps; they end here without a sound.
  if (level_item[Level_no]->opacity() != kOpen) return;
  TapSound();
  engine::log("LevelScreen_open_level_touch__in");
  cut_to(Jigsaw_puzzle::scene());
}

void ShapePuzzle_LevelScreen::Next_clicked(engine::MenuItem*) { turn_page(1); }

void ShapePuzzle_LevelScreen::Previous_clicked(engine::MenuItem*) { turn_page(-1); }

// The page number changes at the tap; a tap during a slide adds a further
// slide, and the button that would leave pages 0..5 goes off-screen at once.
void ShapePuzzle_LevelScreen::turn_page(int step) {
  TapSound();
  float width = kPageWidth * app::window_factors().x;
  // A relative move, so overlapping slides add up to whole pages. Going forward moves the layer
  // left: with a horizontal factor of 1.5, one step is -1152.
  page_layer->run_action(back_in_out(move_by(kSlideSeconds, {-width * static_cast<float>(step), 0})));
  // Nothing here clamps page_no: it stays in 0..5 only because the button for the forbidden
  // direction is moved away. A new caller must keep to that range.
  page_no += step;
  if (step > 0) {
    if (page_no == kLastPage) place(next_menu, kNextGone);
    place(previous_menu, kPreviousShown);
  } else {
    if (page_no == 0) place(previous_menu, kPreviousGone);
    place(next_menu, kNextShown);
  }
}

void ShapePuzzle_LevelScreen::Home_clicked(engine::MenuItem*) {
  app::play_effect("Change_Sound.mp3");
  schedule_once(&ShapePuzzle_LevelScreen::Home_Replace, kHomeAfter);
}

void ShapePuzzle_LevelScreen::Home_Replace(float) { cut_to(app::scene_of("Main_Screen")); }

void ShapePuzzle_LevelScreen::set_keypad_enable(float) { set_keyboard_enabled(true); }

void ShapePuzzle_LevelScreen::set_touch_enable(float) { app::set_touch_gate(true); }

bool ShapePuzzle_LevelScreen::on_touch_began(const engine::Touch& touch) {
  // The pictures are plain sprites, so touches are tested by hand, in page_layer's space because
  // that moves with the slide. On page 2, with factor 1 and no squeeze, a touch at x = 384 becomes
  // 1920 and can hit picture 1.
  Vec2 p = page_layer->convert_to_node_space(touch.location);
  for (int k = 1; k <= kPromoCount; ++k) {
    if (!promo_picture[k] || !promo_picture[k]->bounding_box().contains(p)) continue;
    app::play_effect("Change_Sound.mp3");
    kPromos[k - 1].open();
  }
  return true;
}

void ShapePuzzle_LevelScreen::on_key_released(engine::KeyCode key) {
  if (key != engine::KeyCode::back) return;
  engine::log("You pressed back button");
  // The back key and the home button lead to different scenes.
  cut_to(app::scene_of("LevelScreen"));
}
