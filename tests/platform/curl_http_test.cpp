/*
 * Tests the HTTP client against the loopback interface and an address that can't be reached.
 * poll_until_answered plays the part of a frame loop: it starts a request, keeps calling poll
 * until the callback has run or a limit passes, and records how long the slowest poll took.
 * TinyServer supplies a real response where one is needed. The remaining tests cover an owner that
 * has gone and a client closed in mid-request.
 */
#include "platform/desktop/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Answers every connection on 127.0.0.1 with one fixed HTTP response.
class TinyServer {
 public:
  TinyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    // The port was left at 0, so the system picked a free one; getsockname tells which, for url()
    // to use.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, once the listener is ready. The thread takes one connection, answers it and
    // ends.
    thread_ = std::thread([this] {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char request[1024];
      (void)::recv(client, request, sizeof request, 0);
      // Content-Length 2 matches the body "no"; sizeof less one leaves the closing zero byte
      // unsent.
      const char reply[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno";
      (void)::send(client, reply, sizeof reply - 1, 0);
      ::close(client);
    });
  }
  ~TinyServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // Shutting the listener down first wakes an accept that is still waiting, so this join returns
    // even if no client ever came.
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

// Polls as a frame loop would, timing every poll, until an answer comes or
// `limit` passes.
struct Outcome {
  // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
  std::optional<bool> answer;
  Clock::duration waited{};
  Clock::duration longest_poll{};
};
Outcome poll_until_answered(platform::CurlHttp& http, const std::shared_ptr<int>& owner,
                            const std::string& url, milliseconds limit) {
  Outcome out;
  const Clock::time_point start = Clock::now();
  http.get(url, owner, [&](bool answered) { out.answer = answered; });
  while (!out.answer && Clock::now() - start < limit) {
    const Clock::time_point before = Clock::now();
    http.poll();
    // Only the poll is timed; the 2 ms sleep between polls is left out.
    out.longest_poll = std::max(out.longest_poll, Clock::now() - before);
    std::this_thread::sleep_for(milliseconds(2));
  }
  out.waited = Clock::now() - start;
  return out;
}

TEST(CurlHttp, UnreachableAddressesAnswerFailureWithinTheTimeoutWithoutStallingAFrame) {
  const platform::HttpTimeouts timeouts{300, 600};
  // Nothing listens on port 9; 10.255.255.1 is not routed anywhere.
  for (const char* url : {"http://127.0.0.1:9/", "https://10.255.255.1/"}) {
    SCOPED_TRACE(url);
    platform::CurlHttp http(timeouts);
    auto owner = std::make_shared<int>(0);
    const Outcome out = poll_until_answered(http, owner, url, milliseconds(3000));
    ASSERT_TRUE(out.answer.has_value()) << "no answer within 3 s";
    EXPECT_FALSE(*out.answer);
    // With a total of 600 ms the answer must be in by 1100 ms, well inside the 3 s limit of the
    // loop.
    EXPECT_LT(out.waited, milliseconds(timeouts.total_ms + 500));
    // A poll that waited on the network would take about the timeout; the
    // margin leaves room for a loaded machine.
    EXPECT_LT(out.longest_poll, milliseconds(100));
  }
}

TEST(CurlHttp, AnyHttpResponseCountsAsAnswered) {
  TinyServer server;
  platform::CurlHttp http;
  auto owner = std::make_shared<int>(0);
  const Outcome out = poll_until_answered(http, owner, server.url(), milliseconds(3000));
  ASSERT_TRUE(out.answer.has_value());
  // A 404 still counts: true means that a server replied, not that the page was found.
  EXPECT_TRUE(*out.answer);
}

TEST(CurlHttp, OnlyHttpAndHttpsAreFetched) {
  platform::CurlHttp http;
  auto owner = std::make_shared<int>(0);
  const Outcome out = poll_until_answered(http, owner, "file:///etc/hostname", milliseconds(3000));
  ASSERT_TRUE(out.answer.has_value());
  // The refusal is reported through the callback as false, so a caller isn't left waiting.
  EXPECT_FALSE(*out.answer);
}

TEST(CurlHttp, AnswerForAnOwnerThatIsGoneIsDropped) {
  platform::CurlHttp http({300, 600});
  auto owner = std::make_shared<int>(0);
  bool called = false;
  http.get("http://127.0.0.1:9/", owner, [&](bool) { called = true; });
  // The owner goes before the first poll, so the refused connection has no one to report to.
  owner.reset();
  const Clock::time_point start = Clock::now();
  // Keeps polling for 300 ms, so a late callback would have time to show up.
  while (Clock::now() - start < milliseconds(300)) {
    http.poll();
    std::this_thread::sleep_for(milliseconds(5));
  }
  EXPECT_FALSE(called);
}

TEST(CurlHttp, ClosingWhileARequestIsUnderWayReturnsAtOnce) {
  const Clock::time_point start = Clock::now();
  {
    // With timeouts this long, a destructor that waited for the request would overrun the
    // one-second bound below.
    platform::CurlHttp http({5000, 10000});
    auto owner = std::make_shared<int>(0);
    http.get("https://10.255.255.1/", owner, [](bool) {});
    // Gives the request time to get going before the block ends and closes the client.
    std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_LT(Clock::now() - start, milliseconds(1000));
}

}  // namespace
