/*
 * Runs real transfers against a loopback server while a world keeps stepping frames, and checks
 * what reaches the waiting code. A fetch gives its content on success; on failure it gives an
 * empty optional and writes one log line. The later tests cover the time that passes during a
 * wait: a stalled answer must end by its time-out, and a task destroyed in the middle must let go
 * of its request.
 */
#include "data/online/download_manager.h"

#include <gtest/gtest.h>

#include "data/log_capture.h"
#include "data/online/online_fixture.h"

namespace Tervalo::GameFramework {
namespace {

using namespace Quorbel::Data::testing;

// Owns the running task, so that destroying its object ends the task too.
struct Host : engine::Component {};

TEST(DownloadManager, FetchesTextAndBytesAndFollowsRedirects) {
  LoopbackServer server;
  server.Serve("/table.csv", "a,b\n1,2\n");
  // The length is given because of the zero byte in the middle; without it the string would end
  // after \x81.
  server.Serve("/db.dat", std::string("\x81\x00\xff", 3));
  server.Redirect("/moved", "/table.csv");
  engine::World world;
  DownloadManager downloads;
  EXPECT_EQ(Await(world, downloads.FetchStringData(server.Url("/table.csv"), 3))->value(), "a,b\n1,2\n");
  EXPECT_EQ(Await(world, downloads.FetchStringData(server.Url("/moved"), 3))->value(), "a,b\n1,2\n");
  EXPECT_EQ(Await(world, downloads.FetchBytesData(server.Url("/db.dat"), 3))->value(),
            (std::vector<uint8_t>{0x81, 0x00, 0xff}));
  // An address written with backslashes is read as web clients read it.
  std::string backslashed = server.Url("/table.csv");
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  EXPECT_EQ(Await(world, downloads.FetchStringData(backslashed, 3))->value(), "a,b\n1,2\n");
}

TEST(DownloadManager, FailuresGiveNothingAndOneLogLine) {
  LoopbackServer server;
  server.Serve("/missing", "not here", 404);
  // One byte over the limit, the smallest body that must be refused.
  server.Serve("/huge", std::string(DownloadManager::kMaxBodyBytes + 1, 'x'));
  // A redirect must not lead from the web to a local file.
  server.Redirect("/elsewhere", "file:///etc/hostname");
  engine::World world;
  DownloadManager downloads;
  for (const std::string& url : {server.Url("/missing"), server.Url("/huge"), server.Url("/elsewhere"),
                                 std::string("file:///etc/hostname"), std::string("http://127.0.0.1:1/closed")}) {
    // A new capture for each address, so the count of one line belongs to this failure alone.
    LogCapture log;
    // Await puts an optional of its own around the fetch's: the arrow opens the outer one, and
    // has_value() asks about the download.
    EXPECT_EQ(Await(world, downloads.FetchStringData(url, 3))->has_value(), false) << url;
    EXPECT_EQ(log.lines.size(), 1u) << url;
    EXPECT_TRUE(log.Has("DownloadManager-FetchingStringData-Error:")) << url;
  }
  LogCapture log;
  EXPECT_FALSE(Await(world, downloads.FetchBytesData(server.Url("/missing"), 3))->has_value());
  EXPECT_TRUE(log.Has("DownloadManager-FetchingBytesData-Error:HTTP status 404"));
}

TEST(DownloadManager, AStallingServerCostsItsTimeOutWhileFramesGoOn) {
  LoopbackServer server;
  server.Stall("/slow");
  engine::World world;
  DownloadManager downloads;
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  EXPECT_FALSE(Await(world, downloads.FetchStringData(server.Url("/slow"), 1), &frames)->has_value());
  const auto waited = std::chrono::steady_clock::now() - start;
  // The time-out is 1 s; the bound sits a little below it to allow for timer slack.
  EXPECT_GE(waited, 900ms);
  EXPECT_LT(waited, 10s) << "the server holds the answer for 30 s";
  EXPECT_GT(frames, 20) << "the frames did not wait for the network";
  EXPECT_TRUE(log.Has("DownloadManager-FetchingStringData-Error:"));
}

TEST(DownloadManager, ATaskDestroyedWhileItWaitsReleasesItsRequest) {
  LoopbackServer server;
  server.Stall("/slow");
  engine::World world;
  auto downloads = std::make_unique<DownloadManager>();
  auto& host = world.CreateObject("host").Add<Host>();
  bool finished = false;
  // The lambda captures nothing on purpose. Parameters are kept in the coroutine's frame, while
  // captures would live in the temporary lambda, which is gone after this statement. The two
  // references need downloads and finished to outlive the task.
  host.Run([](DownloadManager& d, std::string url, bool& done) -> engine::Task<> {
    co_await d.FetchStringData(std::move(url), 5);
    done = true;
  }(*downloads, server.Url("/slow"), finished));
  // Steps until the server has seen the request, for at most 20 frames, so that the task is
  // destroyed with the transfer under way.
  for (int i = 0; i < 20 && server.Hits("/slow") == 0; ++i) {
    world.Step(1 / 60.0f);
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(server.Hits("/slow"), 1);
  // The host goes before the manager, because its task holds a reference to the manager.
  host.Owner().Destroy();
  world.Step(1 / 60.0f);
  downloads.reset();  // joins the worker, which has dropped the transfer
  // The answer is held back until the worker has been joined, so the join cannot owe its end to a
  // reply.
  server.Release();
  // One more frame, in which a task left behind could still resume and set the flag.
  world.Step(1 / 60.0f);
  EXPECT_FALSE(finished);
}

TEST(DownloadManager, OnlyAbsoluteHttpAddressesAreValid) {
  // The scheme counts in either case, and a port and a query are allowed.
  for (const char* url : {"http://example.com/a.csv", "https://cdn.example.com:8443/x?y=1", "HTTP://EXAMPLE.COM"})
    EXPECT_TRUE(IsValidURL(url)) << url;
  // The last one has the right scheme but no host.
  for (const char* url : {"", "   ", "none", "ftp://example.com/a", "file:///etc/passwd", "/a/b.csv", "http://"})
    EXPECT_FALSE(IsValidURL(url)) << url;
}

}  // namespace
}  // namespace Tervalo::GameFramework
