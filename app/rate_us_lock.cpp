/*
 * Reads and raises the stored lock level, which never drops here: rating turns 1 into 2 but leaves
 * 5 at 5, and polling writes 5 back as 5.
 */
#include "app/rate_us_lock.h"

#include <algorithm>

#include "app/globals.h"
#include "app/store.h"

namespace app {

namespace {
constexpr int kRateUsUnlocked = 2;
}

bool rate_us_lock_open(int lock_level) { return lock_level >= kRateUsUnlocked; }

void store_rate_us_unlock() { store_int(kLockLevelKey, std::max(stored_int(kLockLevelKey), kRateUsUnlocked)); }

bool poll_rate_us_lock() {
  int read = stored_int(kLockLevelKey);
  if (!rate_us_lock_open(read)) return false;
  store_int(kLockLevelKey, read);
  get_rateus_item = kRateUsUnlocked;
  return true;
}

}  // namespace app
