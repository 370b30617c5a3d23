/*
 * A fixed set of threads drains one queue; mutex_ guards the queue and stopping_, and work_ wakes
 * a sleeper when either changes.
 */
#include "backend/Workers.h"

#include <pthread.h>

namespace Backend {

Workers::Workers(const char* name, int threads, size_t most) : most_(most) {
    threads_.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        // Serve may begin before this constructor ends; threads_ is the last member, so the lock
        // and the queue already exist.
        threads_.emplace_back([this] { Serve(); });
        pthread_setname_np(threads_.back().native_handle(), name);
    }
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool Workers::Submit(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ || (most_ > 0 && queue_.size() >= most_)) return false;
        queue_.push_back(std::move(job));
    }
    work_.notify_one();
    return true;
}

void Workers::Serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Run without the lock, so that others can submit and start jobs meanwhile.
        job();
    }
}

}  // namespace Backend
