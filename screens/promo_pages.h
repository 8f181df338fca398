#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace screens {

// How a screen's Next and Previous buttons look and where Next starts.
struct PageButtonLook {
  const char* next_picture;
  const char* previous_picture;
  // -1 turns a Next arrow into a Previous one.
  float previous_scale;
  engine::Vec2 next_first_place;
};

// How a screen shows its cross-promotion pictures.
struct PromoLook {
  // Design height of the pictures' centres, scaled by visible height / 1024.
  float y;
  float scale;
};

// The five-page strip of the hub and the board-game choosers: page 0 holds
// the screen's own tiles, pages 1 to 4 one cross-promotion picture each, and
// Next and Previous slide the strip by one page. The node tree owns every
// node; the strip keeps non-owning references.
struct PageStrip {
  static constexpr int kLastPage = 4;
  static constexpr float kPageWidth = 768;

  // A transparent layer of nine pages at (0, 0), z 50 in `screen`.
  void add_page_layer(engine::Layer& screen);
  // One picture per page 1..4, logging the set-up markers "3.4" to "3.7".
  void add_promo_pictures(const PromoLook& look, float visible_height);
  // Next (tag 1) and Previous (tag 2), z 100 in `screen`; logs "3.8" between.
  void add_buttons(engine::Layer& screen, const PageButtonLook& look, engine::MenuCallback next,
                   engine::MenuCallback previous);

  // The paging buttons: the strip slides (stackable moves) and the button
  // that would leave pages 0..4 goes off-screen.
  void next_page();
  void previous_page();

  // The promotion picture (1..4) under a point of page_layer's space, first
  // in page order; 0 for none.
  int promo_at(engine::Vec2 page_point) const;

  engine::ColorLayer* page_layer = nullptr;
  engine::MenuItem* next_item = nullptr;
  engine::Menu* next_menu = nullptr;
  engine::MenuItem* previous_item = nullptr;
  engine::Menu* previous_menu = nullptr;
  int page_no = 0;
  // Index 1..4; slot 0 unused.
  std::array<engine::Sprite*, 5> promo_picture{};
};

// A touch on promotion picture k: "Tap.mp3" and the host opens that app's page.
void open_promo(int k);

}  // namespace screens
