/*
 * Slides a strip of pages sideways beneath separate Next and Previous buttons and finds which
 * promotion picture lies under a point. add_page_layer must come first, since add_promo_pictures
 * puts its sprites into page_layer without a check. From then on page_no holds the current page,
 * and each paging call changes it, starts a slide and places the buttons. The result of promo_at
 * can go straight to open_promo, which ignores 0.
 */
#include "screens/promo_pages.h"

#include "app/helpers.h"
#include "bridge/AdmobHelper.h"
#include "engine/engine.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;

namespace screens {

namespace {

constexpr engine::Size kStripSize{6912, 1024};
constexpr float kSlideSeconds = 0.5f;

struct Promo {
  const char* picture;
  void (*open)();
  // Set-up markers written once the picture is made and once it is placed.
  const char* made_marker;
  const char* placed_marker;
};
// Index k - 1 is picture k, shown on page k.
constexpr Promo kPromos[] = {
    {"Ostrapine_button.png", &AdmobHelper::Game_1_clicked, nullptr, "3.4"},
    {"Grumblet_button.png", &AdmobHelper::Game_2_clicked, nullptr, "3.4"},
    {"Frosmere.png", &AdmobHelper::Game_3_clicked, nullptr, "3.5"},
    {"Glimmet.png", &AdmobHelper::Game_4_clicked, "3.6", "3.7"},
};

// Where the paging buttons go when they leave or come back.
constexpr Vec2 kNextGone{1200, 120};
// The first place of Next comes from PageButtonLook, so it may differ from this one until
// previous_page is first called.
constexpr Vec2 kNextBack{700, 120};
constexpr Vec2 kPreviousShown{70, 120};
constexpr Vec2 kPreviousGone{-200, 120};
constexpr Vec2 kPreviousFirst{-70, 120};

void log_marker(const char* marker) {
  if (marker) engine::log("%s", marker);
}

// A relative move, so a second press during a slide adds its own 768 units and the strip still
// stops on a page edge.
void slide(engine::Node* layer, float by) {
  if (layer) layer->run_action(back_in_out(move_by(kSlideSeconds, {by, 0})));
}

void place(engine::Node* node, Vec2 at) {
  if (node) node->set_position(at);
}

}  // namespace

void PageStrip::add_page_layer(engine::Layer& screen) {
  auto layer = engine::make<engine::ColorLayer>(engine::Color4{0, 0, 0, 0}, kStripSize);
  layer->set_position(0, 0);
  page_layer = layer.get();
  screen.add_child(std::move(layer), 50);
}

// Page 2, for example, has its centre at x 768 * 2 + 384 = 1920; with a visible height of 2048 and
// look.y of 300, its picture sits at y 600.
void PageStrip::add_promo_pictures(const PromoLook& look, float visible_height) {
  for (int k = 1; k <= kLastPage; ++k) {
    const Promo& p = kPromos[k - 1];
    auto sprite = engine::Sprite::create(p.picture);
    // The slot stays null, which promo_at skips; the other pages keep their places.
    if (!sprite) continue;
    log_marker(p.made_marker);
    // Centred on page k.
    sprite->set_position(kPageWidth * k + kPageWidth / 2, visible_height / 1024 * look.y);
    sprite->set_scale(look.scale);
    promo_picture[k] = sprite.get();
    page_layer->add_child(std::move(sprite), 0);
    log_marker(p.placed_marker);
  }
}

void PageStrip::add_buttons(engine::Layer& screen, const PageButtonLook& look, engine::MenuCallback next,
                            engine::MenuCallback previous) {
  Button n = add_button(screen, look.next_picture, look.next_first_place, 100, 1, std::move(next));
  next_item = n.item;
  next_menu = n.menu;
  engine::log("3.8");
  Button p = add_button(screen, look.previous_picture, kPreviousFirst, 100, 2, std::move(previous));
  previous_item = p.item;
  previous_menu = p.menu;
  if (previous_item) previous_item->set_scale(look.previous_scale);
}

void PageStrip::next_page() {
  TapSound();
  ++page_no;
  slide(page_layer, -kPageWidth);
  // Going from page 3 to 4 takes Next away. page_no is not clamped here, so the absent button is
  // what keeps it within range.
  if (page_no == kLastPage) place(next_menu, kNextGone);
  place(previous_menu, kPreviousShown);
}

void PageStrip::previous_page() {
  TapSound();
  --page_no;
  slide(page_layer, kPageWidth);
  if (page_no == 0) place(previous_menu, kPreviousGone);
  place(next_menu, kNextBack);
}

// The picture boxes are in the layer's own space and do not shift when the layer slides, so
// page_no plays no part; the caller has to convert the touch into that space first.
int PageStrip::promo_at(Vec2 page_point) const {
  for (int k = 1; k <= kLastPage; ++k)
    if (promo_picture[k] && promo_picture[k]->bounding_box().contains(page_point)) return k;
  return 0;
}

void open_promo(int k) {
  if (k < 1 || k > PageStrip::kLastPage) return;
  TapSound();
  kPromos[k - 1].open();
}

}  // namespace screens
