/*
 * Input events are sent through the fixture and the tests compare who reacted, and in what order,
 * with a fixed expectation. Test nodes write to one shared list and test buttons raise one shared
 * counter, so order between nodes can be checked as well as reach. The scene's z-order decides who
 * is asked first, the answer to the first touch decides who gets the rest, and a switch on the
 * event queue can shut all of it off. Text boxes are checked through their text and their delegate
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/menu.h"
#include "engine/text_box.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;

class InputTest : public EngineTest {
 protected:
  // A node that records what its listener hears.
  std::shared_ptr<engine::Node> listening(const std::string& name, bool claims, bool swallows = false) {
    auto n = engine::Node::create();
    TouchListener l;
    l.swallow = swallows;
    // The return value is the claim: a listener that answers false here is not told of the later
    // moves or the release of that touch.
    l.began = [this, name, claims](const Touch&) {
      heard.push_back(name + " began");
      return claims;
    };
    l.moved = [this, name](const Touch&) { heard.push_back(name + " moved"); };
    l.ended = [this, name](const Touch&) { heard.push_back(name + " ended"); };
    n->add_touch_listener(l);
    n->add_key_listener([this, name](KeyCode) { heard.push_back(name + " key"); });
    return n;
  }
  std::shared_ptr<engine::MenuItem> button(Vec2 at) {
    auto item = engine::MenuItem::create("Moving.png", "Moving.png", [this](engine::MenuItem*) { ++fired; });
    item->set_position(at);
    return item;
  }

  // One list for every listener, so a test can check the order between nodes and not just what
  // each one heard.
  std::vector<std::string> heard;
  int fired = 0;
};

// The children are added in the order 0, 5, 1, yet are asked in the order 5, 1, 0, so z-order
// decides and not the order of adding. The unclaimed node lets the touch go on to the node below
// it and then misses the move and the release. The key still reaches it, since keys need no claim.
TEST_F(InputTest, TopmostHearsFirstAndOnlyClaimersGetTheRest) {
  auto below = listening("below", true);
  auto above = listening("above", true);
  auto unclaimed = listening("unclaimed", false);
  scene_->add_child(below, 0);
  scene_->add_child(above, 5);
  scene_->add_child(unclaimed, 1);
  touch(InputEvent::Kind::touch_began, {10, 10});
  touch(InputEvent::Kind::touch_moved, {11, 10});
  touch(InputEvent::Kind::touch_ended, {12, 10});
  key(KeyCode::back);
  EXPECT_EQ(heard, (std::vector<std::string>{"above began", "unclaimed began", "below began", "above moved",
                                             "below moved", "above ended", "below ended", "above key",
                                             "unclaimed key", "below key"}));
}

TEST_F(InputTest, SwallowingClaimHidesTheTouchFromBelow) {
  scene_->add_child(listening("below", true), 0);
  scene_->add_child(listening("swallower", true, true), 1);
  tap({1, 1});
  EXPECT_EQ(heard, (std::vector<std::string>{"swallower began", "swallower ended"}));
}

// The listening screen lies under the menu and claims whatever gets through, so it hears something
// exactly when the menu let the touch pass.
TEST_F(InputTest, MenuClaimsOnlyTouchesOnAnEnabledVisibleItemAndFiresOnRelease) {
  auto screen = listening("screen", true);
  scene_->add_child(screen, 0);
  auto menu = engine::Menu::create(button({100, 100}));
  engine::Menu* m = menu.get();
  scene_->add_child(menu, 10);
  // The menu's first child is the button passed to create, which makes the cast valid; the local
  // menu pointer keeps both alive while the cases use the raw pointers.
  auto* item = static_cast<engine::MenuItem*>(m->children().front().get());

  struct Case {
    const char* what;
    std::function<void()> arrange;
    Vec2 down, up;
    int fires;
    bool screen_hears;
  };
  // In "released elsewhere" the menu has already claimed and swallowed the press at 100,100, so
  // the release at 400,400 fires nothing and the screen still hears nothing. The disabled, hidden
  // and zero-scale cases press right on the item and must pass the touch down instead.
  const Case cases[] = {
      {"on the item", [] {}, {100, 100}, {100, 100}, 1, false},
      {"released elsewhere", [] {}, {100, 100}, {400, 400}, 0, false},
      {"beside the item", [] {}, {400, 400}, {400, 400}, 0, true},
      {"item disabled", [item] { item->set_enabled(false); }, {100, 100}, {100, 100}, 0, true},
      {"menu disabled", [m] { m->set_enabled(false); }, {100, 100}, {100, 100}, 0, true},
      {"menu hidden", [m] { m->set_visible(false); }, {100, 100}, {100, 100}, 0, true},
      {"menu at scale 0", [m] { m->set_scale(0); }, {100, 100}, {100, 100}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one menu and each may leave it changed, so every switch is put back before
    // the next one is arranged.
    item->set_enabled(true);
    m->set_enabled(true);
    m->set_visible(true);
    m->set_scale(1);
    c.arrange();
    heard.clear();
    fired = 0;
    touch(InputEvent::Kind::touch_began, c.down);
    touch(InputEvent::Kind::touch_ended, c.up);
    frames(1);
    EXPECT_EQ(fired, c.fires);
    EXPECT_EQ(!heard.empty(), c.screen_hears);
  }
}

// Dragging off the item drops the pressed state while the touch is still down, and the release out
// there must not fire.
TEST_F(InputTest, MenuShowsThePressedPictureWhileHeld) {
  auto menu = engine::Menu::create(button({100, 100}));
  auto* item = static_cast<engine::MenuItem*>(menu->children().front().get());
  scene_->add_child(menu);
  touch(InputEvent::Kind::touch_began, {100, 100});
  frames(1);
  EXPECT_TRUE(item->selected());
  touch(InputEvent::Kind::touch_moved, {500, 500});
  frames(1);
  EXPECT_FALSE(item->selected());
  touch(InputEvent::Kind::touch_ended, {500, 500});
  frames(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(InputTest, GateOffBlocksTouchesKeysAndMenusEverywhere) {
  scene_->add_child(listening("screen", true), 0);
  scene_->add_child(engine::Menu::create(button({100, 100})), 10);
  events().set_enabled(false);
  tap({100, 100});
  tap({300, 300});
  key(KeyCode::back);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(fired, 0);
  // The same tap now works, so the gate was what stopped it. The count is 1 and not 2 because the
  // earlier tap on the item was dropped, not kept for later.
  events().set_enabled(true);
  tap({100, 100});
  EXPECT_EQ(fired, 1);
}

// A focused name box hears no typing while the gate is off, so nothing is
// stored while its screen fades out.
TEST_F(InputTest, GateOffKeepsTypingEnterAndBackspaceFromAFocusedTextBox) {
  struct Returns : engine::TextBoxDelegate {
    int pressed = 0;
    void editing_began(engine::TextBox*) override {}
    void editing_ended(engine::TextBox*) override {}
    void text_changed(engine::TextBox*, const std::string&) override {}
    void return_pressed(engine::TextBox*) override { ++pressed; }
  } returns;
  auto box = std::make_shared<engine::TextBox>(engine::Size{200, 50}, "player_name_editbox.png");
  box->set_text("Ann");
  box->set_delegate(&returns);
  box->set_position(400, 400);
  scene_->add_child(box);
  tap({400, 400});
  // Typing needs a focused box; without this stop an unchanged "Ann" further down would prove
  // nothing.
  ASSERT_EQ(events().focused_text_box(), box.get());
  auto type = [this](const char* text) {
    InputEvent e;
    e.kind = InputEvent::Kind::text;
    e.text = text;
    events().queue(e);
    frames(1);
  };

  events().set_enabled(false);
  type("x");
  key(KeyCode::backspace);
  key(KeyCode::enter);
  EXPECT_EQ(box->text(), "Ann");
  EXPECT_EQ(returns.pressed, 0);

  // The typed "Bo" replaces the whole of "Ann" and backspace leaves "B"; had it been appended, the
  // result would be "AnnB". Only this second enter is counted.
  events().set_enabled(true);
  type("Bo");
  key(KeyCode::backspace);
  key(KeyCode::enter);
  EXPECT_EQ(box->text(), "B");
  EXPECT_EQ(returns.pressed, 1);
}

TEST_F(InputTest, ListenersOfRemovedNodesHearNothing) {
  auto first = listening("first", true);
  // The raw pointer stays valid after the removal because the local shared pointer still owns the
  // node.
  engine::Node* kept = first.get();
  auto remover = engine::Node::create();
  TouchListener l;
  // The remover lies above and so runs first, taking the other node out in the middle of the same
  // touch. It returns false so that its own claim cannot be the reason for the silence.
  l.began = [kept](const Touch&) {
    kept->remove_from_parent();
    return false;
  };
  remover->add_touch_listener(l);
  scene_->add_child(first, 0);
  scene_->add_child(remover, 1);
  tap({1, 1});
  EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, TextBoxTypingReplacesTheSelectionAndEnterEndsTheEdit) {
  struct Recorder : engine::TextBoxDelegate {
    std::vector<std::string> calls;
    void editing_began(engine::TextBox*) override { calls.push_back("began"); }
    void editing_ended(engine::TextBox* b) override { calls.push_back("ended " + b->text()); }
    void text_changed(engine::TextBox*, const std::string&) override {}
    void return_pressed(engine::TextBox*) override { calls.push_back("return"); }
  } recorder;
  auto box = std::make_shared<engine::TextBox>(engine::Size{200, 50}, "player_name_editbox.png");
  box->set_text("Player 2");
  box->set_capitalize_words(true);
  box->set_max_length(15);
  box->set_delegate(&recorder);
  box->set_position(400, 400);
  scene_->add_child(box);
  tap({400, 400});
  InputEvent text;
  text.kind = InputEvent::Kind::text;
  text.text = "anna maria of the long name";
  events().queue(text);
  key(KeyCode::enter);
  // The text is given capitals and cut to 15 characters: "Anna Maria Of " takes 14 and the "T" of
  // "The" is the last that fits. The delegate hears the return before the end of the edit, by
  // which time the box holds the final text.
  EXPECT_EQ(box->text(), "Anna Maria Of T");
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "return", "ended Anna Maria Of T"}));

  // A tap outside also ends the edit, but with no return call, and the selected text is kept since
  // nothing was typed over it.
  recorder.calls.clear();
  tap({400, 400});
  tap({700, 900});  // elsewhere
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended Anna Maria Of T"}));
}

}  // namespace
