#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads of their own for one kind of the server's work, fed by a queue: the store's serial work, the disk's syncs,
// password hashing. The threads that read and answer requests hand work over and go back to reading.
namespace Backend {

class Workers {
  public:
    /// `most` jobs may wait at once; 0 puts no bound on them. The threads carry the name, as a debugger shows them.
    Workers(const char* name, int threads, size_t most);
    /// Finishes the jobs that run, and drops those that wait.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Jobs start in the order they came. False, and the job is dropped, when the queue is full.
    bool Submit(std::function<void()> job);

  private:
    void Serve();

    size_t most_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Backend
