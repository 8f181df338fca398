#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace platform {

struct HttpTimeouts {
  long connect_ms = 3000;
  long total_ms = 5000;
};

// GET requests with libcurl on a worker thread of its own: HTTP and HTTPS
// only, certificates checked, within the timeouts. A request counts as
// answered when a whole HTTP response came back, whatever its status. The
// callbacks run on the caller's thread, in poll(), and only while their
// owner lives. Destroying the client abandons requests still under way.
class CurlHttp final : public engine::HttpClient {
 public:
  explicit CurlHttp(HttpTimeouts timeouts = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void get(const std::string& url, std::weak_ptr<void> owner,
           std::function<void(bool answered)> done) override;
  void poll() override;

 private:
  void work();

  struct Waiting {
    std::weak_ptr<void> owner;
    std::function<void(bool answered)> done;
  };
  const HttpTimeouts timeouts_;
  // Touched by the caller's thread only.
  std::map<unsigned long, Waiting> waiting_;
  unsigned long next_id_ = 0;

  std::mutex mutex_;
  std::vector<std::pair<unsigned long, std::string>> requests_;
  std::vector<std::pair<unsigned long, bool>> answers_;
  bool stopping_ = false;

  void* multi_;  // CURLM, used by the worker; woken from any thread
  std::thread worker_;
};

}  // namespace platform
