/*
 * Passes jobs to one worker thread through a mutex-guarded queue; one condition variable wakes
 * both the worker and callers of flush.
 */
#include "platform/audiolib/job_thread.h"

namespace quelt::audiolib {

JobThread::JobThread() : thread_([this] { run(); }) {}

JobThread::~JobThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void JobThread::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void JobThread::flush() {
  std::unique_lock lock(mutex_);
  // The queue is already empty while the last job runs, hence the second test.
  changed_.wait(lock, [this] { return jobs_.empty() && !running_job_; });
}

void JobThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    running_job_ = true;
    // The job runs unlocked, so it may itself call post without deadlock.
    lock.unlock();
    job();
    lock.lock();
    running_job_ = false;
    changed_.notify_all();
  }
}

}  // namespace quelt::audiolib
