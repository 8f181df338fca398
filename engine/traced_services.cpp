/*
 * Wraps services so that selected calls leave a line in the trace before or after being forwarded.
 * TracedServices copies the real set and points its store, audio, HTTP and host entries at
 * wrappers it owns, leaving the others as they were. The wrappers hold references, so the real
 * services and the trace must outlive them.
 */
#include "engine/traced_services.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::string format_volume(float volume) {
  char text[32];
  // Short form without trailing zeros: 0.5 gives "0.5" and 1.0 gives "1". The longest "%g" result
  // fits easily in the buffer.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(volume));
  return text;
}

}  // namespace

TracedAudio::TracedAudio(Audio& inner, Trace& trace) : inner_(inner), trace_(trace) {}

void TracedAudio::play_effect(const std::string& file, float pitch, float pan, float gain) {
  // Only the file name is traced; pitch, pan and gain are forwarded but leave no mark. Recording
  // comes first, so lines the inner call may cause follow this one.
  trace_.record("sound " + file);
  inner_.play_effect(file, pitch, pan, gain);
}

void TracedAudio::stop_all_effects() {
  trace_.record("stop-effects");
  inner_.stop_all_effects();
}

void TracedAudio::set_effects_volume(float volume) {
  trace_.record("volume effects " + format_volume(volume));
  inner_.set_effects_volume(volume);
}

void TracedAudio::play_music(const std::string& file, bool loop) {
  // Set before record_music(), which reads it for the line. Pausing does not clear it, so a later
  // resume still names the track.
  current_track_ = file;
  record_music("play");
  inner_.play_music(file, loop);
}

void TracedAudio::pause_music() {
  record_music("pause");
  inner_.pause_music();
}

void TracedAudio::resume_music() {
  record_music("resume");
  inner_.resume_music();
}

void TracedAudio::set_music_volume(float volume) {
  trace_.record("volume music " + format_volume(volume));
  inner_.set_music_volume(volume);
}

// No trailing blank when no track was started: expected traces stay readable.
void TracedAudio::record_music(const std::string& verb) {
  std::string line = "music " + verb;
  if (!current_track_.empty()) line += " " + current_track_;
  trace_.record(line);
}

TracedHost::TracedHost(Host& inner, Trace& trace) : inner_(inner), trace_(trace) {}

bool TracedHost::has_method(const std::string& cls, const std::string& name,
                            const std::string& signature) {
  // Asked before tracing, because only a failed lookup is recorded.
  const bool found = inner_.has_method(cls, name, signature);
  if (!found) trace_.record("host-missing " + name);
  return found;
}

void TracedHost::call_void(const std::string& cls, const std::string& name) {
  trace_.record("host " + name);
  inner_.call_void(cls, name);
}

float TracedHost::call_float(const std::string& cls, const std::string& name) {
  trace_.record("host " + name);
  return inner_.call_float(cls, name);
}

TracedStore::TracedStore(KeyValueStore& inner, Trace& trace) : inner_(inner), trace_(trace) {}

int TracedStore::get_int(const std::string& key) const { return inner_.get_int(key); }

std::string TracedStore::get_string(const std::string& key) const { return inner_.get_string(key); }

void TracedStore::set_int(const std::string& key, int value) {
  // Recorded for each call, even when the value equals the one already stored.
  trace_.record("store " + key + "=" + std::to_string(value));
  inner_.set_int(key, value);
}

void TracedStore::set_string(const std::string& key, const std::string& value) {
  trace_.record("store " + key + "=" + value);
  inner_.set_string(key, value);
}

void TracedStore::flush() {
  trace_.record("flush");
  inner_.flush();
}

TracedHttp::TracedHttp(HttpClient& inner, Trace& trace) : inner_(inner), trace_(trace) {}

void TracedHttp::get(const std::string& url, std::weak_ptr<void> owner,
                     std::function<void(bool answered)> done) {
  trace_.record("http GET " + url);
  // The callback holds the trace by reference and not this wrapper, so a pending request needs the
  // trace alive but not the wrapper. The answer is recorded before done() runs, which puts any
  // lines from the handler after it.
  inner_.get(url, std::move(owner), [&trace = trace_, done = std::move(done)](bool answered) {
    trace.record(answered ? "http answer ok" : "http answer fail");
    done(answered);
  });
}

// Silent itself; answer lines come from the callback wrapped in get().
void TracedHttp::poll() { inner_.poll(); }

TracedServices::TracedServices(const Services& real, Trace& trace) : traced_(real) {
  traced_.trace = &trace;
  // emplace() returns the object inside the optional, and its address is what services() hands
  // out. Copying is deleted because a copy would still point into the first object.
  if (real.store) traced_.store = &store_.emplace(*real.store, trace);
  if (real.audio) traced_.audio = &audio_.emplace(*real.audio, trace);
  if (real.http) traced_.http = &http_.emplace(*real.http, trace);
  if (real.host) traced_.host = &host_.emplace(*real.host, trace);
}

}  // namespace engine
