// A time limit inside a test: a fault that makes the code under test block
// (a named pipe opened for reading, an endless device read to its end) ends
// the test program with a failure instead of hanging the suite.
#pragma once

#include <signal.h>
#include <unistd.h>

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) {
    struct sigaction on_alarm {};
    on_alarm.sa_handler = [](int) {
      constexpr char kLine[] = "\nwatchdog: the test ran past its time limit, stopped as failed\n";
      [[maybe_unused]] const ssize_t n = ::write(2, kLine, sizeof kLine - 1);
      _exit(124);
    };
    sigaction(SIGALRM, &on_alarm, &previous_);
    alarm(seconds);
  }
  ~Watchdog() {
    alarm(0);
    sigaction(SIGALRM, &previous_, nullptr);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  struct sigaction previous_ {};
};
