#pragma once

// "chack_lock_level" holds both the highest open puzzle level and the rate-us
// unlock. So that neither reading destroys the other, the rate-us lock counts
// as open from 2 up, rating never lowers the value, and the lock pollers write
// back exactly what they read.
namespace app {

bool rate_us_lock_open(int lock_level);
// Rate button: stores the larger of the current value and 2.
void store_rate_us_unlock();
// Lock poller, once per frame: when the lock reads open, writes the read value
// back, sets get_rateus_item to 2 and returns true.
bool poll_rate_us_lock();

}  // namespace app
