#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

namespace platform {

// How the headless network answers: answered, failed, or never.
enum class ProbeAnswer { ok, fail, none };

// Each request is answered at the first poll() after get(), with the answer
// set when the request was made. With `none` it is never answered; a request
// whose owner is gone by then is dropped unanswered.
class HeadlessHttp final : public engine::HttpClient {
 public:
  explicit HeadlessHttp(ProbeAnswer answer = ProbeAnswer::ok) : answer_(answer) {}

  void set_answer(ProbeAnswer answer) { answer_ = answer; }

  void get(const std::string& url, std::weak_ptr<void> owner,
           std::function<void(bool answered)> done) override;
  void poll() override;

 private:
  struct Request {
    std::weak_ptr<void> owner;
    std::function<void(bool answered)> done;
    ProbeAnswer answer;
  };
  ProbeAnswer answer_;
  std::vector<Request> queued_;
};

}  // namespace platform
