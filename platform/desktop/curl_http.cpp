/*
 * Runs GET requests on one worker thread and hands the results back to the thread that calls
 * poll(). get() files the callback under a fresh id and queues the id with its URL; work() takes
 * the queue, drives the transfers through one multi handle and queues each id with its outcome;
 * poll() matches ids to callbacks. The mutex guards both queues and the stop flag, while waiting_
 * needs no lock because get() and poll() belong to the same thread.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

namespace platform {

namespace {

constexpr int kIdleWaitMs = 1000;

// Reporting the full size tells libcurl the body was consumed; a smaller count would fail the
// transfer.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

CURL* make_request(const std::string& url, const HttpTimeouts& timeouts) {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its timeouts, which does not go well with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connect_ms);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts.total_ms);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "quenmarrow");
  return easy;
}

}  // namespace

CurlHttp::CurlHttp(HttpTimeouts timeouts) : timeouts_(timeouts) {
  // Static, so global setup runs once per process and later clients reuse its result.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (multi_) worker_ = std::thread([this] { work(); });
}

CurlHttp::~CurlHttp() {
  if (!multi_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Cuts the worker's wait short; otherwise the join could last up to kIdleWaitMs.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttp::get(const std::string& url, std::weak_ptr<void> owner,
                   std::function<void(bool answered)> done) {
  const unsigned long id = ++next_id_;
  waiting_[id] = {std::move(owner), std::move(done)};
  {
    std::lock_guard lock(mutex_);
    // With no worker to answer, the failure is queued, so the callback still runs from poll() and
    // not inside get().
    if (!multi_) {
      answers_.emplace_back(id, false);
      return;
    }
    requests_.emplace_back(id, url);
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttp::poll() {
  std::vector<std::pair<unsigned long, bool>> arrived;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock and handled after it, so a callback may call get(), which locks the
    // same mutex.
    arrived.swap(answers_);
  }
  for (auto [id, answered] : arrived) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) continue;
    Waiting waiting = std::move(it->second);
    waiting_.erase(it);
    // Held while the callback runs, so the owner cannot vanish under it.
    if (const std::shared_ptr<void> owner = waiting.owner.lock()) waiting.done(answered);
  }
}

void CurlHttp::work() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, unsigned long> running;
  for (;;) {
    std::vector<std::pair<unsigned long, std::string>> fresh;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      fresh.swap(requests_);
    }
    for (auto& [id, url] : fresh) {
      CURL* easy = make_request(url, timeouts_);
      if (easy && curl_multi_add_handle(multi, easy) == CURLM_OK) {
        running[easy] = id;
        continue;
      }
      if (easy) curl_easy_cleanup(easy);
      std::lock_guard lock(mutex_);
      answers_.emplace_back(id, false);
    }
    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Read before the handle is removed, which invalidates message.
      const bool answered = message->data.result == CURLE_OK;
      const unsigned long id = running[easy];
      running.erase(easy);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      std::lock_guard lock(mutex_);
      answers_.emplace_back(id, answered);
    }
    curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
  }
  // Easy handles must leave the multi handle before the destructor cleans it up.
  for (auto& [easy, id] : running) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace platform
