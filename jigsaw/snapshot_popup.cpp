// The puzzle's snapshot popup: a picture of the puzzle saved to the writable
// folder and shown inside a phone, with sharing, video and way-back buttons.
#include "app/globals.h"
#include "app/helpers.h"
#include "bridge/AdmobHelper.h"
#include "engine/render_texture.h"
#include "jigsaw/Jigsaw_puzzle.h"
#include "jigsaw/design_units.h"
#include "jigsaw/Setting_Playarea.h"
#include "screens/node_builders.h"

using namespace engine::act;
using engine::Vec2;
using jigsaw::design;

namespace {

constexpr const char* kSnapshotFile = "Image_Save.png";
// Both used as they stand, not scaled by the window factors.
constexpr Vec2 kPreviewPlace{384, 540};
constexpr Vec2 kPhonePlace{384, 550};
constexpr float kPreviewScaleX = 0.5f;
constexpr float kPreviewScaleY = 0.68f;
constexpr float kPhoneScale = 0.55f;
constexpr int kFrontZ = 500;
constexpr unsigned char kDimmerOpacity = 150;
constexpr float kLevelScreenFadeSeconds = 0.3f;

void show(engine::Node* node, bool shown) {
  if (node) node->set_visible(shown);
}

}  // namespace

void Jigsaw_puzzle::complete_popup(float) {
  // The dimmer and buttons of an earlier opening lie exactly under the new
  // ones and answer nothing; dropping them keeps the popup from growing.
  popup_layer->remove_all_children();
  take_snapshot();
  if (auto phone = engine::Sprite::create("IPhone_6S_Rose_Gold.png")) {
    phone->set_position(kPhonePlace);
    phone->set_scale(kPhoneScale * app::mean_factor());
    phone_frame = phone.get();
    popup_layer->add_child(std::move(phone), kFrontZ);
  }
  pop_popup(1.0f);
  dimmer_item = add_popup_button("black_bg.png", {384, 512}, 10, 0, &Jigsaw_puzzle::complete_bg);
  levelscreen_item = add_popup_button("Menu-Button.png", {100, 900}, 0.8f, 0, &Jigsaw_puzzle::level_btn);
  fb_item = add_popup_button("FaceBook_sharing.png", {260, 280}, 0.8f, kFrontZ, &Jigsaw_puzzle::facebook);
  video_item = add_popup_button("video_ads_button.png", {390, 280}, 0.8f, kFrontZ, &Jigsaw_puzzle::VideoAd);
  twitter_item = add_popup_button("Twitter_sharing.png", {510, 280}, 0.8f, kFrontZ, &Jigsaw_puzzle::Twitter);
  close_item = add_popup_button("Setting_close.png", {610, 950}, 0.5f, kFrontZ, &Jigsaw_puzzle::Cancle_popup);
  if (dimmer_item) dimmer_item->set_opacity(kDimmerOpacity);
}

// Everything the puzzle shows but the camera button and the fan panel.
void Jigsaw_puzzle::take_snapshot() {
  auto texture = engine::RenderTexture::create(engine::kDesignSize);
  show(camera_button, false);
  show(setting_play, false);
  texture->begin();
  texture->visit(*this);
  texture->end();
  show(camera_button, true);
  show(setting_play, true);
  // The name says PNG, so the content is PNG.
  texture->save_to_file(kSnapshotFile, engine::ImageFormat::png, true);
  // The texture's sprite already shows the picture upright.
  auto preview = texture->make_sprite();
  preview->set_position(kPreviewPlace);
  float m = app::mean_factor();
  preview->set_scale(kPreviewScaleX * m, kPreviewScaleY * m);
  preview_sprite = preview.get();
  popup_layer->add_child(std::move(preview), kFrontZ);
}

void Jigsaw_puzzle::pop_popup(float last_scale) {
  float m = app::mean_factor();
  // A second close while shrinking starts the steps afresh from where it is.
  popup_layer->stop_all_actions();
  popup_layer->run_action(sequence(
      {delay(0), scale_to(0.2f, 1.1f * m), scale_to(0.2f, 0.9f * m), scale_to(0.2f, last_scale * m)}));
}

engine::MenuItem* Jigsaw_puzzle::add_popup_button(const char* picture, Vec2 at, float scale, int z,
                                                  void (Jigsaw_puzzle::*callback)(engine::MenuItem*)) {
  screens::Button button =
      screens::add_button(*popup_layer, picture, design(at), z, engine::kNoTag,
                        [this, callback](engine::MenuItem* sender) { (this->*callback)(sender); });
  if (button.item) button.item->set_scale(scale * app::mean_factor());
  return button.item;
}

void Jigsaw_puzzle::Cancle_popup(engine::MenuItem*) {
  TapSound();
  pop_popup(0);
  if (phone_frame) phone_frame->remove_from_parent();
  if (preview_sprite) preview_sprite->remove_from_parent();
  phone_frame = nullptr;
  preview_sprite = nullptr;
  if (dimmer_item) dimmer_item->set_opacity(0);
}

void Jigsaw_puzzle::complete_bg(engine::MenuItem*) {}

void Jigsaw_puzzle::level_btn(engine::MenuItem*) {
  TapSound();
  leave_to_level_screen(kLevelScreenFadeSeconds);
}

void Jigsaw_puzzle::facebook(engine::MenuItem*) {
  TapSound();
  AdmobHelper::ShareFb();
}

void Jigsaw_puzzle::VideoAd(engine::MenuItem*) {
  TapSound();
  AdmobHelper::showVideo();
}

void Jigsaw_puzzle::Twitter(engine::MenuItem*) {
  TapSound();
  AdmobHelper::shareTwitter();
}
