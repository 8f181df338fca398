/*
 * Checks the one stored number that serves both as rating unlock and as puzzle progress. The item
 * is open from 2 up, rating raises the number to at least 2, and polling leaves it as it was.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/rate_us_lock.h"
#include "app/store.h"
#include "tests/engine/engine_fixture.h"

namespace {

class RateUsLock : public EngineTest {
 protected:
  void SetUp() override { app::reset_globals(); }
};

TEST_F(RateUsLock, OpenFromTwoUpSoPuzzleProgressKeepsItOpen) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {50, true}};
  for (auto [value, open] : cases) EXPECT_EQ(app::rate_us_lock_open(value), open) << value;
}

TEST_F(RateUsLock, RatingNeverLowersThePuzzleProgress) {
  // Rating acts as a maximum with 2: 0 becomes 2, while 7 stays 7.
  const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 2}, {7, 7}, {51, 51}};
  for (auto [before, after] : cases) {
    app::store_int(app::kLockLevelKey, before);
    app::store_rate_us_unlock();
    EXPECT_EQ(app::stored_int(app::kLockLevelKey), after) << before;
  }
}

TEST_F(RateUsLock, PollerWritesBackWhatItReadAndOpensTheItem) {
  app::store_int(app::kLockLevelKey, 1);
  EXPECT_FALSE(app::poll_rate_us_lock());
  EXPECT_EQ(get_rateus_item, 1);
  app::store_int(app::kLockLevelKey, 7);
  EXPECT_TRUE(app::poll_rate_us_lock());
  // The global says 2 for open, whatever the progress; the stored 7 is untouched.
  EXPECT_EQ(get_rateus_item, 2);
  EXPECT_EQ(app::stored_int(app::kLockLevelKey), 7);
}

}  // namespace
