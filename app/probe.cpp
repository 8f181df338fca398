/*
 * Holds one replaceable address; the returned reference shows later changes made through the
 * setter.
 */
#include "app/probe.h"

namespace app {

namespace {
std::string& url() {
  static std::string value = "https://example.com/";
  return value;
}
}  // namespace

const std::string& probe_url() { return url(); }

void set_probe_url(std::string value) { url() = std::move(value); }

}  // namespace app
