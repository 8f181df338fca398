/*
 * Builds the result popup over the finished board and answers its buttons. The seat code schedules
 * popup once all but one seat are done, and popup turns seat_place into rows of crown, name and
 * token. Pictures for every place and seat are made first at scale 0; the loop at the end then
 * reveals just the ones this match needs. Retry opens a new Ludo scene, and home leaves for the
 * chooser.
 */
#include "app/helpers.h"
#include "app/store.h"
#include "engine/engine.h"
#include "ludo/Ludo.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr const char* kCrownPictures[4] = {nullptr, "cruon 1.png", "caruon 2.png", "caruon 3.png"};
constexpr const char* kTokenPictures[5] = {nullptr, "cookery_1.png", "cookery_2.png", "cookery_3.png",
                                           "cookery_4.png"};
// Indexed by place, with slot 0 unused: first place sits at y 660, third at 490.
constexpr float kRowHeight[4] = {0, 660, 575, 490};
// A name centred at x 200 keeps this wide, inside the panel's rim and clear of
// its token at x 450; a longer one is drawn smaller.
constexpr float kNameWidth = 220;

}  // namespace

void Ludo::popup(float) {
  const float m = app::mean_factor();
  auto layer = std::make_shared<engine::ColorLayer>(engine::Color4{0, 0, 0, 0}, engine::kDesignSize);
  layer->set_position(0, 0);
  layer->set_scale(0);
  layer->run_action(scale_to(0.5f, 1));
  // Taken before the move below empties the pointer; from then on the node tree owns the layer.
  result_layer = layer.get();
  add_child(std::move(layer), 500);

  // Each picture sits alone in a menu of its own, placed by the menu.
  auto add_item = [this](const char* picture, Vec2 at, int z, float scale, engine::MenuCallback callback,
                         engine::Menu** menu_out) {
    auto item = engine::MenuItem::create(picture, picture, std::move(callback));
    // Without an item no menu is made and *menu_out keeps its old value, so callers test the
    // returned item before using either.
    if (!item) return static_cast<engine::MenuItem*>(nullptr);
    item->set_scale(scale);
    engine::MenuItem* kept = item.get();
    auto menu = engine::Menu::create(std::move(item));
    menu->set_position(at);
    *menu_out = menu.get();
    result_layer->add_child(std::move(menu), z);
    return kept;
  };
  auto nothing = [this](engine::MenuItem* item) { popup_bg_clicked(item); };

  result_dimmer_item = add_item("black_bg.png", {384, 512}, 0, m, nothing, &result_dimmer_menu);
  if (result_dimmer_item) result_dimmer_item->set_opacity(150);
  if (auto panel = engine::Sprite::create("popup.png")) {
    panel->set_scale(m);
    panel->set_position(384, 512);
    result_panel = panel.get();
    result_layer->add_child(std::move(panel));
  }
  result_retry_item = add_item(
      "Setting_Retry.png", {250, 350}, 0, m, [this](engine::MenuItem* item) { replay_clicked(item); },
      &result_retry_menu);
  result_home_item = add_item(
      "Setting_Menu.png", {550, 350}, 0, m, [this](engine::MenuItem* item) { home_clicked(item); },
      &result_home_menu);
  result_title_item = add_item("Level-sompleted.png", {384, 750}, 0, m, nothing, &result_title_menu);
  for (int place = 1; place <= 3; ++place)
    result_crown[place] =
        add_item(kCrownPictures[place], {650, kRowHeight[place]}, 500, 0, nothing, &result_crown_menu[place]);
  for (int p = 1; p <= ludo::kSeats; ++p)
    result_token[p] = add_item(kTokenPictures[p], {250, 490}, 500, 0, nothing, &result_token_menu[p]);

  if (auto burst = engine::ParticleSystem::create("expandingstars.plist")) {
    burst->set_position(384, 512);
    popup_burst = burst;
    result_layer->add_child(std::move(burst), 501);
  }

  app::play_effect("Particle_sound.mp3");
  const int seats = seat_count();
  // The last place gets no row: four seats fill rows 1 to 3, two seats fill row 1 alone.
  for (int place = 1; place < seats; ++place) {
    if (result_crown[place]) result_crown[place]->set_scale(0.1f);
    for (int p = 1; p <= seats; ++p) {
      // Rows go by place but names and tokens by seat. If seat 3 finished first, its name and
      // cookery_3.png land at y 660.
      if (seat_place[p] != place) continue;
      auto label = engine::Label::create(app::stored_string(app::player_name_key(p)), "Marker Felt.ttf", 40);
      label->set_text_color({255, 0, 0});
      label->fit_to_width(kNameWidth);
      label->set_position(200, kRowHeight[place]);
      place_label[p] = label.get();
      result_layer->add_child(std::move(label));
      if (result_token[p]) {
        result_token[p]->set_scale(0.8f);
        // The menu is moved, not the item, because add_item placed the picture through its menu.
        result_token_menu[p]->set_position(450, kRowHeight[place]);
      }
      // seat_goes_out gives each place to one seat, so the search can stop here.
      break;
    }
  }
}

void Ludo::replay_clicked(engine::MenuItem*) {
  app::play_effect("Tap.mp3");
  engine::Engine::current().director().replace_scene(Ludo::scene(), {engine::TransitionKind::in_out, 1.5f});
}

void Ludo::home_clicked(engine::MenuItem*) {
  app::play_effect("Tap.mp3");
  leave_for_chooser();
}

// Taps on the dimmer, title, crowns and tokens end here without effect.
void Ludo::popup_bg_clicked(engine::MenuItem*) {}
