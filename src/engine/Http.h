#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HttpRequest {
    struct Field {
        std::string name;
        std::string value;
        bool isFile = false;
    };

    std::string url;
    std::vector<Field> form;  ///< Posted as multipart; an empty form makes a GET.
    float timeout = 0;        ///< Real seconds; 0 for none.
};

struct HttpReply {
    enum class Outcome { Answered, TimedOut, Failed };

    Outcome outcome = Outcome::Failed;
    std::string text;  ///< The body, or what went wrong.
};

class HttpClient {
  public:
    using CallId = uint64_t;
    using Handler = std::function<void(const HttpReply&)>;

    virtual ~HttpClient() = default;

    /// The handler runs once, on the main thread, between frames: at time scale 0 and while minimised too.
    virtual CallId Send(HttpRequest request, Handler handler) = 0;
    /// The handler will not run.
    virtual void Cancel(CallId call) = 0;

    /// For the main loop: runs the handlers of finished calls, waiting up to the given time for one to finish.
    virtual void Poll(float waitSeconds) = 0;
    virtual bool IsBusy() const = 0;
};
