// What the online data's tests stand on: a real HTTP server on loopback, a
// world stepped frame by frame in real time, stand-ins for remote
// configuration and for the profile and hub, and a fresh data folder.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include "data/online/online_data_host.h"
#include "data/online/remote_config_values.h"
#include "engine/scene/world.h"

namespace Quorbel::Data::testing {

using namespace std::chrono_literals;

/// Serves fixed bodies by path; a stalled path answers only once released.
class LoopbackServer {
 public:
  // Binding comes before the thread starts, so port is set when the constructor returns and Url
  // can use it. The wait for is_running makes sure the listening loop is up before a test sends a
  // request or the destructor calls stop.
  LoopbackServer() {
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // A handler held in Stall can wait 30 s and would keep the listening thread from finishing, so
    // it is released first. The join comes last because that thread uses server.
    Release();
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  void Serve(const std::string& path, std::string body, int status = 200) {
    // Creates the counter up front. Handlers run on server threads, where ++hits[path] must only
    // find its entry: an insertion there would change the map under other threads, and the atomics
    // guard just the counts.
    hits[path];
    server.Get(path, [this, path, body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
      ++hits[path];
      res.status = status;
      res.set_content(body, "application/octet-stream");
    });
  }
  // Makes no entry in hits, so Hits gives 0 for a path that only redirects.
  void Redirect(const std::string& path, const std::string& to) {
    server.Get(path, [to](const httplib::Request&, httplib::Response& res) { res.set_redirect(to); });
  }
  /// Accepts the request and says nothing until released (or the server ends).
  void Stall(const std::string& path) {
    hits[path];
    server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
      ++hits[path];
      std::unique_lock lock(mutex);
      // The flag is checked before waiting, so a request that comes after Release is answered at
      // once. Nothing sets the flag back: one Release frees every stalled path for good.
      released.wait_for(lock, 30s, [this] { return isReleased; });
      res.set_content("late", "text/plain");
    });
  }
  void Release() {
    {
      // The flag changes under the mutex so that a handler cannot find it false and then miss the
      // notification before it sleeps.
      std::lock_guard lock(mutex);
      isReleased = true;
    }
    released.notify_all();
  }
  int Hits(const std::string& path) {
    auto it = hits.find(path);
    return it == hits.end() ? 0 : it->second.load();
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::map<std::string, std::atomic<int>> hits;  // one entry per path, made before serving
  std::mutex mutex;
  std::condition_variable released;
  bool isReleased = false;
};

class FakeRemote : public Tervalo::GameFramework::RemoteConfigValues {
 public:
  bool ready = true;
  std::map<std::string, std::string, std::less<>> values;

  bool IsRemoteConfigReady() const override { return ready; }
  std::string GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const override {
    auto it = values.find(key);
    // An entry holding an empty string counts as missing and gives the fallback.
    return it == values.end() || it->second.empty() ? std::string(fallback) : it->second;
  }
  int GetIntValueRemoteConfig(std::string_view, int fallback) const override { return fallback; }
  float GetFloatValueRemoteConfig(std::string_view, float fallback) const override { return fallback; }
  bool GetBoolValueRemoteConfig(std::string_view, bool fallback) const override { return fallback; }
};

/// The profile and the hub in one, with counters the tests read.
class FakeHost : public Tervalo::GameFramework::OnlineDataHost, public Tervalo::GameFramework::RemoteDataProfile {
 public:
  std::map<std::string, std::string, std::less<>> urls;
  std::string hash;
  int saves = 0;
  std::vector<std::string> active;
  std::filesystem::path folder;

  std::string GetRemoteDataURL(std::string_view key) const override {
    auto it = urls.find(key);
    return it == urls.end() ? "" : it->second;
  }
  void UpdateRemoteDataURL(std::string_view key, std::string_view url) override { urls[std::string(key)] = url; }
  std::string DBHash() const override { return hash; }
  void SetDBHash(std::string_view value) override {
    // An empty hash is ignored, so the last one set stays.
    if (!value.empty()) hash = value;
  }
  // Profile and host are one object: what is written through the profile shows up in urls and hash
  // here.
  RemoteDataProfile* GetUserProfile() override { return this; }
  void SaveUserProfile() override { ++saves; }
  void AddActiveRemote(std::string_view key) override { active.emplace_back(key); }
  std::filesystem::path PersistentDataPath() const override { return folder; }
};

/// A data folder of its own, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    // The process id keeps parallel test runs apart, the counter the folders within one run.
    path = std::filesystem::temp_directory_path() /
           ("quorbel-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }

  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is in the file when
    // Write returns.
    std::ofstream(path / name, std::ios::binary) << text;
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(path / name); }

  std::filesystem::path path;
};

/// Steps `world` in real time until `task` completes; its value, and the
/// number of frames that passed meanwhile.
template <class T>
std::optional<T> Await(engine::World& world, engine::Task<T> task, int* frames = nullptr) {
  std::optional<T> out;
  bool done = false;
  // Captures nothing, because a coroutine lambda's captures live in the lambda object, which is
  // gone after this statement; parameters are kept in the coroutine frame. The task is moved in,
  // while o and d refer to the locals above.
  auto wrapper = [](engine::Task<T> t, std::optional<T>& o, bool& d) -> engine::Task<> {
    o = co_await std::move(t);
    d = true;
  }(std::move(task), out, done);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  int stepped = 0;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    world.Step(1 / 60.0f);
    ++stepped;
    // A frame adds 1/60 s of world time but sleeps only about 2 ms, so world time may run some
    // eight times faster than the clock.
    std::this_thread::sleep_for(2ms);
  }
  // A timeout fails the test but still returns, with out empty, so a caller must check before
  // reading the value.
  EXPECT_TRUE(done) << "the task did not complete";
  if (frames) *frames = stepped;
  return out;
}

// Await keeps its result in an optional, which cannot hold void, so the task is wrapped in one
// that yields true.
inline void AwaitAll(engine::World& world, engine::Task<> task) {
  auto wrap = [](engine::Task<> t) -> engine::Task<bool> {
    co_await std::move(t);
    co_return true;
  };
  Await(world, wrap(std::move(task)));
}

}  // namespace Quorbel::Data::testing
