#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services.h"

namespace engine {

// Decorators that write one trace line for what the app asked of a service,
// then forward the call unchanged to the wrapped implementation.

// "sound FILE", "music play|pause|resume FILE", "volume music|effects V",
// "stop-effects". FILE of pause/resume is the track last started; the line is
// "music pause" / "music resume" alone when no track was started. V is "%g".
class TracedAudio final : public Audio {
 public:
  TracedAudio(Audio& inner, Trace& trace);
  void play_effect(const std::string& file, float pitch, float pan, float gain) override;
  void stop_all_effects() override;
  void set_effects_volume(float volume) override;
  void play_music(const std::string& file, bool loop) override;
  void pause_music() override;
  void resume_music() override;
  void set_music_volume(float volume) override;

 private:
  void record_music(const std::string& verb);
  Audio& inner_;
  Trace& trace_;
  std::string current_track_;
};

// "host NAME" for every call; "host-missing NAME" when a lookup fails.
class TracedHost final : public Host {
 public:
  TracedHost(Host& inner, Trace& trace);
  bool has_method(const std::string& cls, const std::string& name,
                  const std::string& signature) override;
  void call_void(const std::string& cls, const std::string& name) override;
  float call_float(const std::string& cls, const std::string& name) override;

 private:
  Host& inner_;
  Trace& trace_;
};

// "store KEY=VALUE" for every write, "flush" for every flush; reads are silent.
class TracedStore final : public KeyValueStore {
 public:
  TracedStore(KeyValueStore& inner, Trace& trace);
  int get_int(const std::string& key) const override;
  std::string get_string(const std::string& key) const override;
  void set_int(const std::string& key, int value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override;

 private:
  KeyValueStore& inner_;
  Trace& trace_;
};

// "http GET URL" per request; "http answer ok|fail" when an answer reaches a
// live owner (the wrapped client drops answers for owners that are gone).
class TracedHttp final : public HttpClient {
 public:
  TracedHttp(HttpClient& inner, Trace& trace);
  void get(const std::string& url, std::weak_ptr<void> owner,
           std::function<void(bool answered)> done) override;
  void poll() override;

 private:
  HttpClient& inner_;
  Trace& trace_;
};

// Wraps a set of real services: services() hands out the same set with the
// store, audio, HTTP and host traced into `trace`, and `trace` as its trace.
// Services missing from `real` stay missing. Must outlive every user of
// services().
class TracedServices {
 public:
  TracedServices(const Services& real, Trace& trace);
  TracedServices(const TracedServices&) = delete;
  TracedServices& operator=(const TracedServices&) = delete;

  const Services& services() const { return traced_; }

 private:
  std::optional<TracedStore> store_;
  std::optional<TracedAudio> audio_;
  std::optional<TracedHttp> http_;
  std::optional<TracedHost> host_;
  Services traced_;
};

}  // namespace engine
