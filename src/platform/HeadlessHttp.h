// A network of our own making, for the tests: each request is answered by a function, at the next Poll.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Http.h"

class HeadlessHttp final : public HttpClient {
  public:
    using Answer = std::function<HttpReply(const HttpRequest& request)>;

    /// With no answer, every request fails as if there were no network.
    explicit HeadlessHttp(Answer answer = {}) : answer_(std::move(answer)) {}

    void SetAnswer(Answer answer) { answer_ = std::move(answer); }

    CallId Send(HttpRequest request, Handler handler) override;
    void Cancel(CallId call) override;
    /// Answers what was sent before this call; what the handlers send waits for the next.
    void Poll(float waitSeconds) override;
    bool IsBusy() const override { return !waiting_.empty(); }

    /// Every request sent so far, cancelled ones too.
    const std::vector<HttpRequest>& Sent() const { return sent_; }

  private:
    struct Call {
        CallId id = 0;
        HttpRequest request;
        Handler handler;
    };

    Answer answer_;
    std::deque<Call> waiting_;
    std::vector<HttpRequest> sent_;
    CallId lastCall_ = 0;
};
