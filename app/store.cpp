/*
 * Thin access to the engine's key-value store, fetched anew on each call so that it follows the
 * current engine. Each write flushes before returning, so several writes in a row mean several
 * flushes.
 */
#include "app/store.h"

#include "engine/engine.h"

namespace app {

namespace {
engine::KeyValueStore& store() { return *engine::Engine::current().services().store; }
}  // namespace

std::string player_name_key(int seat) { return "PLAYER_" + std::to_string(seat) + "_NAME"; }

int stored_int(const std::string& key) { return store().get_int(key); }

std::string stored_string(const std::string& key) { return store().get_string(key); }

void store_int(const std::string& key, int value) {
  store().set_int(key, value);
  store().flush();
}

void store_string(const std::string& key, const std::string& value) {
  store().set_string(key, value);
  store().flush();
}

}  // namespace app
