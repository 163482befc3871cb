/*
 * Checks web requests against real files and a local HTTP server, then checks the double that
 * replaces them elsewhere. LocalWebRequests does its work on worker threads, which post answers to
 * a main-thread queue; a callback runs only when a frame drains that queue. Tests therefore either
 * run frames until an answer is in, or wait without frames to look at the moment between posting
 * and delivery. Failures arrive as a WebResponse with a result kind, not as exceptions.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "LocalHttpServer.h"
#include "platform/LocalWebRequests.h"
#include "platform/testing/WebRequestsDouble.h"
#include "support/EngineFixture.h"

using namespace platform;
using testing_support::LocalHttpServer;

namespace {

// The body is raw bytes; this copies it into a string for comparison and works for an empty body
// too.
std::string Text(const WebResponse& r) {
  return std::string(r.body.begin(), r.body.end());
}

class LocalWebRequestsTest : public testing_support::EngineFixture {
 protected:
  // Real network I/O: frames run, with a yield between them, until the answer is in.
  bool RunUntilAnswered(int maxFrames = 2'000'000) {
    // The loop stops at the first answer. The frame limit turns a lost answer into a failed test
    // instead of an endless one.
    for (int i = 0; i < maxFrames && !answer; ++i) {
      RunFrames(1);
      std::this_thread::yield();
    }
    return answer.has_value();
  }
  // Waits, without running frames, for the workers or the test server to get somewhere; a
  // bounded wait, so that a stuck request fails the test instead of hanging it.
  static bool SpinUntil(const std::function<bool()>& done, long maxSpins = 50'000'000) {
    for (long i = 0; i < maxSpins; ++i) {
      if (done()) return true;
      std::this_thread::yield();
    }
    // One last look, since the condition may have come true during the final yield.
    return done();
  }
  bool AllAnswersPosted() {
    // Zero in flight means that the workers have posted their answers, not that any callback has
    // run. No frames run here, so the callbacks stay queued.
    return SpinUntil([this] { return web->inFlight() == 0; });
  }
  WebResponse Fetch(WebRequest request) {
    // An answer left from an earlier Fetch would end the wait at once and be returned as the new
    // one.
    answer.reset();
    web->Send(std::move(request), [this](const WebResponse& r) { answer = r; });
    EXPECT_TRUE(RunUntilAnswered()) << "no answer";
    // After a timeout the caller gets an empty response, so the test goes on with a recorded
    // failure and does not read an empty optional.
    return answer.value_or(WebResponse{});
  }
  WebResponse Fetch(const std::string& url) {
    WebRequest request;
    request.url = url;
    return Fetch(request);
  }
  std::string WriteFile(const std::string& name, const std::string& content) {
    std::string path = dataDir() + "/" + name;
    EXPECT_TRUE(engine::AtomicFile::WriteText(path, content));
    return path;
  }

  // Held by pointer so that a test can destroy the client while a request is running.
  std::shared_ptr<LocalWebRequests> web = std::make_shared<LocalWebRequests>();
  std::optional<WebResponse> answer;
};

TEST_F(LocalWebRequestsTest, FileAddressGivesTheFileAndAMissingFileIsAConnectionError) {
  std::string path = WriteFile("hello.txt", "hello file");
  WebResponse ok = Fetch("file://" + path);
  EXPECT_EQ(ok.result, WebResult::Success);
  EXPECT_EQ(Text(ok), "hello file");

  WebResponse missing = Fetch("file://" + dataDir() + "/nothing.txt");
  // A file that cannot be read gives the same result kind as an unreachable server, with an error
  // text and no body.
  EXPECT_EQ(missing.result, WebResult::ConnectionError);
  EXPECT_TRUE(missing.body.empty());
  EXPECT_FALSE(missing.error.empty());
}

TEST_F(LocalWebRequestsTest, HttpStatusesMapToSuccessOrProtocolError) {
  LocalHttpServer server;
  server.Add("/ok", {200, "hello web", "", false});
  server.Add("/broken", {500, "oops", "", false});
  server.Add("/moved", {302, "", "Location: /ok\r\n", false});

  WebResponse ok = Fetch(server.Url("/ok"));
  EXPECT_EQ(ok.result, WebResult::Success);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(Text(ok), "hello web");

  WebResponse missing = Fetch(server.Url("/missing"));
  EXPECT_EQ(missing.result, WebResult::ProtocolError);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(Text(missing), "not here");  // the server's error page stays readable

  WebResponse broken = Fetch(server.Url("/broken"));
  EXPECT_EQ(broken.result, WebResult::ProtocolError);
  EXPECT_EQ(broken.status, 500);

  // The redirect is followed, so the caller sees the 200 of the final page and not the 302.
  WebResponse moved = Fetch(server.Url("/moved"));
  EXPECT_EQ(moved.result, WebResult::Success);
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(Text(moved), "hello web");
}

TEST_F(LocalWebRequestsTest, RefusedConnectionIsAConnectionError) {
  int port = LocalHttpServer::ClosedPort();
  WebResponse r = Fetch("http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_EQ(r.result, WebResult::ConnectionError);
  // Status 0 means that no HTTP answer came at all, unlike a ProtocolError, which carries the
  // server's code.
  EXPECT_EQ(r.status, 0);
}

TEST_F(LocalWebRequestsTest, ServerThatNeverAnswersTimesOut) {
  LocalHttpServer server;
  server.Add("/hang", {200, "", "", true});
  WebRequest request;
  request.url = server.Url("/hang");
  request.timeoutSeconds = 0.3;
  WebResponse r = Fetch(request);
  // A timeout has no result kind of its own; callers see it as a connection error.
  EXPECT_EQ(r.result, WebResult::ConnectionError);
}

TEST_F(LocalWebRequestsTest, TimeoutZeroMeansNoTimeout) {
  LocalHttpServer server;
  LocalHttpServer::Route slow{200, "late but here", "", false, 150};
  server.Add("/slow", slow);
  WebRequest request;
  request.url = server.Url("/slow");
  // Both limits are off. Taken literally as zero seconds, either one would fail the request before
  // the slow route answers.
  request.connectTimeoutSeconds = 0;
  request.timeoutSeconds = 0;
  WebResponse r = Fetch(request);
  EXPECT_EQ(r.result, WebResult::Success) << r.error;
  EXPECT_EQ(Text(r), "late but here");
}

TEST_F(LocalWebRequestsTest, BodyOverTheCapIsRefused) {
  LocalHttpServer server;
  server.Add("/big", {200, std::string(5000, 'x'), "", false});
  WebRequest request;
  request.url = server.Url("/big");
  // The served body of 5000 bytes is over this cap of 4096, and none of it may be handed on, not
  // even the part that fits.
  request.maxBodyBytes = 4096;
  // This local hides the fixture's client of the same name for the rest of the test; Fetch still
  // uses the member.
  WebResponse web = Fetch(request);
  EXPECT_EQ(web.result, WebResult::DataProcessingError);
  EXPECT_TRUE(web.body.empty());

  // The cap holds for files as well as for web answers.
  request.url = "file://" + WriteFile("big.txt", std::string(5000, 'y'));
  WebResponse file = Fetch(request);
  EXPECT_EQ(file.result, WebResult::DataProcessingError);

  request.maxBodyBytes = 5000;  // exactly at the cap is fine
  EXPECT_EQ(Fetch(request).result, WebResult::Success);
}

TEST_F(LocalWebRequestsTest, OnlyWebAndFileAddressesAreFetched) {
  // Besides other schemes, the list has an empty address, a web address without a host and a bare
  // path with no scheme.
  for (std::string url : {"ftp://127.0.0.1/x", "gopher://x", "", "http://", "dict://127.0.0.1",
                          "/etc/hostname", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    WebResponse r = Fetch(url);
    EXPECT_EQ(r.result, WebResult::ConnectionError);
  }
  // The scheme is compared without regard to case.
  EXPECT_TRUE(LocalWebRequests::IsAllowedAddress("HTTPS://example.com"));
}

TEST_F(LocalWebRequestsTest, RedirectToADeviceFileIsRefused) {
  std::string secret = WriteFile("secret.txt", "private");
  LocalHttpServer server;
  // A file address is allowed when the caller asks for it, so the rule has to be applied again to
  // the target of a redirect.
  server.Add("/sneaky", {302, "", "Location: file://" + secret + "\r\n", false});
  WebResponse r = Fetch(server.Url("/sneaky"));
  EXPECT_NE(r.result, WebResult::Success);
  // The body is checked as well, because a failed result could still carry the file's content.
  EXPECT_EQ(Text(r).find("private"), std::string::npos);
}

TEST_F(LocalWebRequestsTest, WorkerAnswerWaitsForTheMainThreadQueue) {
  std::string path = WriteFile("a.txt", "A");
  bool called = false;
  web->Get("file://" + path, [&](const WebResponse& r) {
    called = true;
    EXPECT_EQ(Text(r), "A");
  });
  // The worker finishes and posts; nothing reaches the caller until a frame drains the queue.
  ASSERT_TRUE(AllAnswersPosted());
  EXPECT_FALSE(called);
  RunFrames(1);
  EXPECT_TRUE(called);
}

TEST_F(LocalWebRequestsTest, RefusedAddressIsAnsweredInALaterFrameNotInsideTheCall) {
  bool called = false;
  // Needs no worker, yet the answer is still deferred, so a caller can finish its own setup before
  // the callback runs.
  web->Get("ftp://x", [&](const WebResponse&) { called = true; });
  EXPECT_FALSE(called);
  RunFrames(1);
  EXPECT_TRUE(called);
}

TEST_F(LocalWebRequestsTest, AnswerOfAnEndedProcessIsDropped) {
  LocalHttpServer server;
  server.Add("/hang", {200, "", "", true});
  WebRequest request;
  request.url = server.Url("/hang");
  // Short, so that the request ends by itself soon after the reset and its late answer gets
  // posted.
  request.timeoutSeconds = 0.2;
  bool called = false;
  web->Send(request, [&](const WebResponse&) { called = true; });
  engine::Runtime::Reset();  // the game restarts while the request is out
  ASSERT_TRUE(AllAnswersPosted());
  // Frames run to give the late answer every chance to be delivered; the callback belongs to the
  // ended process and must stay silent.
  RunFrames(3);
  EXPECT_FALSE(called);
}

TEST_F(LocalWebRequestsTest, CallbackThatThrowsIsContainedAndTheNextAnswerStillArrives) {
  std::string path = WriteFile("a.txt", "A");
  web->Get("file://" + path, [](const WebResponse&) { throw std::runtime_error("bad handler"); });
  ASSERT_TRUE(AllAnswersPosted());
  // The exception is thrown while the queue is drained inside this frame. It has to end up in the
  // log and not leave RunFrames.
  RunFrames(1);
  EXPECT_TRUE(engine::Log::Contains("bad handler"));
  EXPECT_EQ(Fetch("file://" + path).result, WebResult::Success);
}

TEST_F(LocalWebRequestsTest, DestroyingTheClientCancelsWhatIsRunning) {
  LocalHttpServer server;
  server.Add("/hang", {200, "", "", true});
  WebRequest request;
  request.url = server.Url("/hang");
  request.timeoutSeconds = 600;  // only the cancel can end it within the test
  std::optional<WebResult> result;
  web->Send(request, [&](const WebResponse& r) { result = r.result; });
  // Waits until the server has seen the request, so that the client is destroyed in the middle of
  // a transfer and not before it began.
  ASSERT_TRUE(SpinUntil([&] { return server.requestsServed() > 0; }));
  web.reset();  // joins the worker: it must be cancelled rather than waited out
  // An answer posted during the shutdown would surface in these frames.
  RunFrames(3);
  EXPECT_FALSE(result.has_value());  // no one is left to answer
}

class WebRequestsDoubleTest : public testing_support::EngineFixture {
 protected:
  WebRequestsDouble web;
};

TEST_F(WebRequestsDoubleTest, ServesScriptsInEachModeAndRecordsRequests) {
  web.ScriptBody("https://a/img", {1, 2, 3});
  web.ScriptStatus("https://a/gone", 404);

  std::vector<WebResponse> got;
  auto keep = [&](const WebResponse& r) { got.push_back(r); };

  // In this mode the callback runs inside Get, so the answer can be read on the next line without
  // a frame.
  web.answers.mode = AnswerMode::Immediately;
  web.Get("https://a/img", keep);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].result, WebResult::Success);
  EXPECT_EQ(got[0].body, (std::vector<std::uint8_t>{1, 2, 3}));

  web.answers.mode = AnswerMode::NextFrame;
  web.Get("https://a/gone", keep);
  EXPECT_EQ(got.size(), 1u);
  RunFrames(1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].result, WebResult::ProtocolError);
  EXPECT_EQ(got[1].status, 404);

  web.answers.mode = AnswerMode::OnDemand;
  web.Get("https://a/unscripted", keep);
  // Frames do not release an answer in this mode; it stays held until ReleaseNext.
  RunFrames(3);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(web.answers.held(), 1u);
  EXPECT_TRUE(web.answers.ReleaseNext());
  ASSERT_EQ(got.size(), 3u);
  // An address without a script answers like an unreachable server.
  EXPECT_EQ(got[2].result, WebResult::ConnectionError);

  EXPECT_EQ(web.urls(),
            (std::vector<std::string>{"https://a/img", "https://a/gone", "https://a/unscripted"}));
}

TEST_F(WebRequestsDoubleTest, ThrowsWhenToldAndHonoursTheBodyCap) {
  web.throwOnSend = true;
  EXPECT_THROW(web.Get("https://a", nullptr), std::runtime_error);
  // The throw comes before the request is recorded, the opposite order to NativeBridgeDouble,
  // which records first.
  EXPECT_TRUE(web.requests().empty());

  web.throwOnSend = false;
  web.answers.mode = AnswerMode::Immediately;
  web.ScriptBody("https://a/big", std::vector<std::uint8_t>(100, 7));
  WebRequest request;
  request.url = "https://a/big";
  // One byte under the scripted body of 100.
  request.maxBodyBytes = 99;
  // Starts as Success so that the check below fails if the callback never runs.
  WebResult result = WebResult::Success;
  web.Send(request, [&](const WebResponse& r) { result = r.result; });
  EXPECT_EQ(result, WebResult::DataProcessingError);
}

}  // namespace
