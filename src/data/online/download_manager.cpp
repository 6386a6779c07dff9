/*
 * Runs HTTP transfers on one worker thread and hands the results to coroutines on the main thread.
 * Fetch submits a shared Request and waits for its done flag; the worker moves it from incoming to
 * active, libcurl fills the body through OnBody, and Finish posts the closure that sets the flag.
 * The worker's mutex guards the way in and the request's lock guards the way back, so a waiting
 * task can be destroyed at any point. The public fetches add only logging and the result type.
 */
#include "data/online/download_manager.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

namespace {

constexpr int kPollMilliseconds = 250;  // the worker also wakes when a request comes or goes
constexpr long kMillisecondsPerSecond = 1000;
// Hosts that are reached directly even when a proxy is configured.
constexpr const char* kLoopback = "localhost,127.0.0.1,::1";

// Both Fetch and IsValidURL come through here, so whichever runs first sets up libcurl, exactly
// once.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct DownloadManager::Request {
  // Set on the main thread before the worker sees the request.
  std::string url;
  int timeOut = 1;

  std::atomic<bool> abandoned{false};  // the waiting task is gone

  /// Hands the result to the main thread, unless the waiting task has gone
  /// (and with it, maybe, the world whose queue this is).
  void Deliver(std::shared_ptr<Request> self) {
    // Held across Post, so Abandon cannot return, and its caller cannot go on to tear down the
    // world, while the worker still uses the queue.
    std::lock_guard hold(lock);
    // The closure owns a reference, which keeps the request alive until the main thread has run
    // it.
    if (queue) queue->Post([self = std::move(self)] { self->done = true; });
  }
  void Abandon() {
    std::lock_guard hold(lock);
    queue = nullptr;
    // Atomic because OnBody and the worker's loop read it without taking the lock.
    abandoned = true;
  }
  std::mutex lock;
  engine::MainThreadQueue* queue = nullptr;  // guarded by lock

  // Written by the worker, read on the main thread once `done` is set there.
  std::vector<uint8_t> body;
  std::string error;  // empty on success
  bool done = false;  // main thread only
};

class DownloadManager::Worker {
 public:
  Worker() : multi(curl_multi_init()) {
    // Started in the body rather than the initialiser list: Loop uses the mutex, incoming and
    // active, which are declared after the thread and would not be constructed yet.
    thread = std::thread([this] { Loop(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Cuts the current poll short. The join must come before the multi handle is freed, because
    // Loop still detaches its transfers from it on the way out.
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Submit(std::shared_ptr<Request> request) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(request));
    }
    // Sent after the push, so the woken loop finds the request. libcurl allows this call from
    // another thread, and a wake-up sent between polls makes the next poll return at once.
    curl_multi_wakeup(multi);
  }
  void Wake() { curl_multi_wakeup(multi); }

 private:
  // State of one running transfer. curl keeps raw pointers to this object and to errorText, so it
  // sits behind a unique_ptr and must outlive its easy handle.
  struct Transfer {
    std::shared_ptr<Request> request;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
  };

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    auto& body = transfer->request->body;
    // Called once per piece, so the cap applies to the running sum. With the limit at 16777216 and
    // 16777200 bytes held, a piece of 16 still fits and one of 17 ends the transfer.
    if (transfer->request->abandoned || body.size() + n > kMaxBodyBytes) {
      transfer->tooLarge = !transfer->request->abandoned;
      return 0;  // curl ends the transfer with a write error
    }
    body.insert(body.end(), data, data + n);
    return n;
  }

  void Start(std::shared_ptr<Request> request) {
    CURL* easy = curl_easy_init();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // A time-out of 3 gives 3000 ms. Zero and negative values are raised to 1 second, since curl
    // takes 0 as no limit on the whole transfer.
    const long timeOutMs = std::max(transfer->request->timeOut, 1) * kMillisecondsPerSecond;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url.c_str());
    // Without these two limits curl would also accept other schemes it was built with, such as
    // file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeOutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeOutMs);
    // Refuses a body early when the server declares its length; OnBody catches the ones that are
    // not declared.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps curl from using signals for time-outs, which are unsuitable in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kLoopback);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(multi, easy);
    active.emplace(easy, std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode result) {
    // The extracted node owns the Transfer until this method returns, so errorText can still be
    // read after the handle is freed.
    auto node = active.extract(easy);
    curl_multi_remove_handle(multi, easy);
    Transfer& transfer = *node.mapped();
    Request& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    if (request.abandoned) return;

    // Size is tested first because curl reports that case only as a write error. The status comes
    // last, since curl counts a 404 answer as a completed transfer.
    if (transfer.tooLarge)
      request.error = "the body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    else if (result != CURLE_OK)
      request.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    else if (status >= 400)
      request.error = "HTTP status " + std::to_string(status);
    // A partial body or a server's error page is never handed over along with an error.
    if (!request.error.empty()) request.body.clear();
    request.Deliver(transfer.request);
  }

  // A stalled transfer brings no call to OnBody, so without this sweep an abandoned one would keep
  // its connection until the time-out.
  void DropAbandoned() {
    for (auto it = active.begin(); it != active.end();) {
      if (!it->second->request->abandoned) {
        ++it;
        continue;
      }
      curl_multi_remove_handle(multi, it->first);
      curl_easy_cleanup(it->first);
      it = active.erase(it);
    }
  }

  void Loop() {
    for (;;) {
      std::vector<std::shared_ptr<Request>> fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // Swapping keeps the lock short; the curl set-up below runs without blocking Submit.
        fresh.swap(incoming);
      }
      for (auto& request : fresh)
        if (!request->abandoned) Start(std::move(request));
      DropAbandoned();

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      // Finish gets copies of the handle and result, because removing the handle invalidates msg.
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& [easy, transfer] : active) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    active.clear();
  }

  CURLM* multi;
  std::thread thread;
  std::mutex mutex;
  std::vector<std::shared_ptr<Request>> incoming;     // guarded by mutex
  bool stopping = false;                              // guarded by mutex
  std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
};

DownloadManager::DownloadManager() = default;
DownloadManager::~DownloadManager() = default;

engine::Task<std::shared_ptr<DownloadManager::Request>> DownloadManager::Fetch(std::string url, int timeOut) {
  auto request = std::make_shared<Request>();
  request->url = std::move(url);
  request->timeOut = timeOut;
  engine::World* world = engine::World::Current();
  if (!world) {
    // Returned without waiting and with done still false, so callers judge the outcome by error
    // alone.
    request->error = "no world runs on this thread";
    co_return request;
  }
  request->queue = &world->posted;
  if (!worker) {
    InitCurlOnce();
    worker = std::make_shared<Worker>();
  }
  // Abandons the request when this task is destroyed while it waits.
  // The worker stays while a guard holds it, even past this manager.
  struct Abandon {
    std::shared_ptr<Request> request;
    std::shared_ptr<Worker> worker;
    ~Abandon() {
      // After a normal delivery there is nothing to undo. Otherwise the queue pointer is cleared
      // first; the worker reference goes after this body, and if it is the last one, that joins
      // the thread.
      if (request->done) return;
      request->Abandon();
      worker->Wake();
    }
  } guard{request, worker};
  worker->Submit(request);
  co_await engine::WaitUntil([request] { return request->done; });
  co_return request;
}

engine::Task<std::optional<std::string>> DownloadManager::FetchStringData(std::string url, int timeOut) {
  auto request = co_await Fetch(std::move(url), timeOut);
  if (!request->error.empty()) {
    engine::LogError("DownloadManager-FetchingStringData-Error:" + request->error);
    co_return std::nullopt;
  }
  co_return std::string(request->body.begin(), request->body.end());
}

engine::Task<std::optional<std::vector<uint8_t>>> DownloadManager::FetchBytesData(std::string url, int timeOut) {
  auto request = co_await Fetch(std::move(url), timeOut);
  if (!request->error.empty()) {
    engine::LogError("DownloadManager-FetchingBytesData-Error:" + request->error);
    co_return std::nullopt;
  }
  co_return std::move(request->body);
}

bool IsValidURL(std::string_view url) {
  InitCurlOnce();
  CURLU* parsed = curl_url();
  // curl needs a terminating zero, which a string_view does not promise.
  const std::string text(url);
  bool valid = false;
  // With no flags set curl does not guess a scheme, so text like "host/a.csv" is refused here.
  if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string_view s(scheme);
      valid = (s == "http" || s == "https") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return valid;
}

}  // namespace Tervalo::GameFramework
