#pragma once
// A second "machine": a forked child process that runs a function and talks to the test by lines.
// The child touches only the table engine (no widgets) and ends with _exit, so the test's Qt
// application is never torn down twice.

#include <functional>
#include <string>

namespace mrv::test {

class Peer {
public:
    class Channel {
    public:
        void send(const std::string& line);
        // Next line from the other side; throws after `timeoutMs` without one.
        std::string receive(int timeoutMs = 20000);
        // True when a line arrives within `timeoutMs` (it is then kept for receive()).
        bool ready(int timeoutMs);

    private:
        friend class Peer;
        int in_ = -1, out_ = -1;
        std::string buffer_;
    };

    // `body` runs in the child; its result is the child's exit code.
    explicit Peer(std::function<int(Channel&)> body);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Channel& channel() { return parent_; }
    void send(const std::string& line) { parent_.send(line); }
    std::string receive(int timeoutMs = 20000) { return parent_.receive(timeoutMs); }
    bool ready(int timeoutMs) { return parent_.ready(timeoutMs); }
    // SIGKILL, as a machine that loses its power.
    void kill();
    // Exit code; -1 when killed.
    int wait();

private:
    int pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    Channel parent_;
};

} // namespace mrv::test
