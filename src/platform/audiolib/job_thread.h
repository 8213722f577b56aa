#pragma once
// One thread of its own that runs the jobs given to it, one after another in the order given.
// At its end the job running is finished and those not begun are dropped.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quelt::audiolib {

class JobThread {
 public:
  JobThread();
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;
  ~JobThread();

  void post(std::function<void()> job);
  // Returns once every job posted before has run.
  void flush();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool running_job_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts on the members above
};

}  // namespace quelt::audiolib
