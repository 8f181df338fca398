/*
 * Turns a touch on the board into a token move, a yard exit, a dice roll or a return to the
 * chooser. Only the tokens and dice of the seat in whose_turn are tested. The dice's opacity says
 * whether a roll is due or already made, and its tag whether a six is still unspent. choose only
 * marks a token and starts the ticks that walk it, while bring_out does its whole move at once.
 */
#include "app/globals.h"
#include "app/helpers.h"
#include "engine/engine.h"
#include "ludo/Ludo.h"

using namespace engine::act;
using namespace ludo;

namespace {

constexpr const char* kRollLog[kSeats + 1] = {nullptr, "clicked....1", "clicked...2", "clicked...3",
                                              "clicked...4"};

}  // namespace

bool Ludo::on_touch_began(const engine::Touch& touch) {
  engine::Vec2 at = convert_to_node_space(touch.location);
  if (scale_view != 1.0f) at.y -= 20;
  const int p = whose_turn;
  for (int k = 1; k <= 4; ++k) {
    engine::Sprite* t = token(p, k);
    // come_home leaves a finished token at kDone, so it can no longer be picked.
    if (t->opacity() <= kDone || !t->bounding_box().contains(at)) continue;
    app::play_effect("click.mp3");
    if (walking_back(p, k)) continue;
    if (dice[p]->tag() == kDiceSix && t->tag() == kInYard) {
      bring_out(p, k);
      break;
    }
    // A token is chosen only for a roll of this turn not yet moved.
    const bool roll_pending = dice[p]->opacity() == kRolled && steps_left > 0 && !moving(p);
    // choose refuses a token whose move does not fit, and the loop then tries the next token under
    // the same touch.
    if ((t->tag() == kIdle || t->tag() == kShared) && touch_state != 2 && roll_pending && choose(p, k)) break;
  }
  if (dice[p]->opacity() == kInPlay && dice[p]->bounding_box().contains(at)) roll_touched(p);
  if (home_button && home_button->bounding_box().contains(at)) {
    app::play_effect("Tap.mp3");
    leave_for_chooser();
  }
  return true;
}

void Ludo::on_touch_ended(const engine::Touch& touch) { app::log_touch_location(touch.location); }

void Ludo::stop_rings(int p) {
  for (int k = 1; k <= 4; ++k) {
    if (engine::Sprite* ring = token_ring[p][k]) {
      // Hiding alone would not last: the repeating action from show_marked shows the ring again at
      // the end of each turn.
      ring->stop_all_actions();
      ring->set_visible(false);
    }
  }
}

// Spends a six on leaving the yard. The dice returns to kInPlay with whose_turn unchanged, so the
// seat rolls again; steps_left still holds 6, but roll_pending needs kRolled and stays false.
void Ludo::bring_out(int p, int k) {
  const SeatRules& rules = seat_rules(p);
  schedule_once(&Ludo::touch_off, 0);
  dice[p]->set_opacity(kInPlay);
  touch_state = 2;
  stop_rings(p);
  token_pos[p][k] = rules.start_square;
  engine::Sprite* t = token(p, k);
  t->run_action(sequence({scale_to(0.2f, 0.6f), scale_to(0.2f, 0.7f)}));
  t->run_action(move_to(0.7f, path[rules.start_square]));
  // Tokens already on the start square make room for the newcomer.
  for (int j = 1; j <= 4; ++j) {
    if (j != k && token_pos[p][j] == rules.start_square) {
      engine::Sprite* own = token(p, j);
      own->set_position(own->position().x + 5, own->position().y);
    }
    if (const int q = opponent_at(p, j, rules.start_square)) {
      engine::Sprite* other = token(q, j);
      other->set_position(other->position().x + 5, other->position().y);
    }
  }
  t->set_tag(kIdle);
  dice[p]->set_tag(kDiceNormal);
  entered_once[p] = 2;
  touch_on_after(1.0f);
}

// Any touch on a token takes back the mark of an automatic move; only a
// token whose move fits then moves.
bool Ludo::choose(int p, int k) {
  engine::Sprite* t = token(p, k);
  if (t->tag() == kShared) t->set_tag(kIdle);
  for (int j = 1; j <= 4; ++j)
    if (token(p, j)->tag() == kMovable) token(p, j)->set_tag(kIdle);
  if (!fits(p, k, steps_left)) return false;
  // The six is spent on this move; left at kDiceSix, the dice would also let a yard token out.
  if (steps_left == 6) dice[p]->set_tag(kDiceNormal);
  stop_rings(p);
  // move_tick walks the first token tagged kChosen or kMovable, which is why the other marks were
  // cleared above.
  t->set_tag(kChosen);
  schedule_once(&Ludo::touch_off, 0);
  start_move_ticks(p);
  return true;
}

void Ludo::roll_touched(int p) {
  dice[p]->run_action(sequence({scale_to(0.2f, 0.6f), scale_to(0.2f, 0.7f)}));
  dice[p]->set_opacity(kRolled);
  switch (p) {
    case 1:
      play_area();
      break;
    case 2:
      play_area2();
      break;
    case 3:
      play_area3();
      break;
    default:
      play_area4();
      break;
  }
  engine::log("%s", kRollLog[p]);
  touch_state = 1;
}
