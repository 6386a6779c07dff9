// HTTP GET for the online data: one request per call, run by a worker thread
// that owns a libcurl multi handle, so no frame ever waits on the network. The
// result reaches the main thread through the world's posted-work queue, and the
// awaiting task resumes at the end of that frame.
//
// http and https only, redirects followed (also http and https only), the body
// capped, and the whole transfer bounded by the time-out: a stalling server
// costs its time-out and no more. A request whose task is destroyed while it
// waits is abandoned and released by the worker.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace Tervalo::GameFramework {

class DownloadManager {
 public:
  static constexpr size_t kMaxBodyBytes = 16u << 20;
  static constexpr long kMaxRedirects = 5;

  DownloadManager();
  ~DownloadManager();  // abandons what is still running and joins the worker
  DownloadManager(const DownloadManager&) = delete;
  DownloadManager& operator=(const DownloadManager&) = delete;

  /// The body of `url` as text, or nullopt with the line
  /// "DownloadManager-FetchingStringData-Error:" and the reason. `timeOut` in
  /// whole seconds, at least 1.
  engine::Task<std::optional<std::string>> FetchStringData(std::string url, int timeOut);
  /// The same as bytes; the error line is "DownloadManager-FetchingBytesData-Error:".
  engine::Task<std::optional<std::vector<uint8_t>>> FetchBytesData(std::string url, int timeOut);

  struct Request;  // shared by the waiting task and the worker
  class Worker;

 private:
  engine::Task<std::shared_ptr<Request>> Fetch(std::string url, int timeOut);

  std::shared_ptr<Worker> worker;  // started with the first request
};

/// Whether `url` is an absolute http or https address with a host.
bool IsValidURL(std::string_view url);

}  // namespace Tervalo::GameFramework
