#include "platform/headless/headless_http.h"

#include <utility>

namespace platform {

void HeadlessHttp::get(const std::string&, std::weak_ptr<void> owner,
                       std::function<void(bool answered)> done) {
  queued_.push_back({std::move(owner), std::move(done), answer_});
}

// Taken out of the queue first: a callback may make a new request, which
// belongs to the next poll.
void HeadlessHttp::poll() {
  std::vector<Request> due = std::move(queued_);
  queued_.clear();
  for (Request& request : due) {
    if (request.answer == ProbeAnswer::none) continue;
    // Held while the callback runs, so the owner cannot vanish under it.
    const std::shared_ptr<void> owner = request.owner.lock();
    if (!owner) continue;
    request.done(request.answer == ProbeAnswer::ok);
  }
}

}  // namespace platform
