// Requests to the game server, through libcurl on a thread of their own, so that a slow server never holds up a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Http.h"

class CurlHttp final : public HttpClient {
  public:
    /// A reply longer than this is refused rather than held in memory.
    static constexpr size_t MAX_REPLY_BYTES = 64 << 20;

    CurlHttp();
    /// Abandons whatever is still in flight; no handler runs.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    CallId Send(HttpRequest request, Handler handler) override;
    void Cancel(CallId call) override;
    void Poll(float waitSeconds) override;
    bool IsBusy() const override { return !handlers_.empty(); }

    /// One request on the worker's side.
    struct Transfer;

  private:
    struct Finished {
        CallId call = 0;
        HttpReply reply;
    };

    void Work();
    void WakeWorker();

    // The main thread's own.
    std::map<CallId, Handler> handlers_;  ///< Every call whose handler is still to run.
    CallId lastCall_ = 0;

    // Shared with the worker, under the mutex.
    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::deque<std::unique_ptr<Transfer>> starting_;
    std::vector<CallId> cancelling_;
    std::deque<Finished> finished_;
    bool stopping_ = false;

    void* multi_ = nullptr;  ///< The curl multi handle; the worker alone drives it.
    std::thread worker_;
};
