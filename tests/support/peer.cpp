/*
 * Forks a child that runs a given function and trades newline-ended lines with it over two pipes,
 * one for each direction. Both sides use a Channel, whose buffer keeps what a read brought beyond
 * the current line; ready() and receive() look there before they poll. wait() reaps the child once
 * and keeps its status, so kill(), the destructor and later calls can share it.
 */
#include "support/peer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace mrv::test {

void Peer::Channel::send(const std::string& line) {
    std::string s = line + "\n";
    const char* p = s.data();
    size_t left = s.size();
    while (left > 0) {
        // write() may take only part of the line, so the loop goes on from the first byte not yet
        // sent.
        ssize_t n = ::write(out_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("peer channel closed");
        p += n;
        left -= size_t(n);
    }
}

bool Peer::Channel::ready(int timeoutMs) {
    if (buffer_.find('\n') != std::string::npos) return true;
    pollfd fd{in_, POLLIN, 0};
    int r = ::poll(&fd, 1, timeoutMs);
    if (r <= 0) return false;
    char buf[256];
    ssize_t n = ::read(in_, buf, sizeof buf);
    if (n <= 0) return false;
    buffer_.append(buf, size_t(n));
    // The bytes read may end in mid-line. This call finds a newline in the buffer or takes what is
    // already in the pipe, without waiting again.
    return ready(0);
}

std::string Peer::Channel::receive(int timeoutMs) {
    for (;;) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd fd{in_, POLLIN, 0};
        int r = ::poll(&fd, 1, timeoutMs);
        if (r == 0) throw std::runtime_error("no answer from the peer");
        if (r < 0 && errno == EINTR) continue;
        char buf[256];
        ssize_t n = ::read(in_, buf, sizeof buf);
        if (n <= 0) throw std::runtime_error("peer ended without answering");
        buffer_.append(buf, size_t(n));
    }
}

Peer::Peer(std::function<int(Channel&)> body) {
    int toChild[2], toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0) throw std::runtime_error("pipe");
    // The child inherits copies of unflushed stdio buffers, and its own fflush below would print
    // them a second time.
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        ::close(toChild[1]);
        ::close(toParent[0]);
        Channel c;
        c.in_ = toChild[0];
        c.out_ = toParent[1];
        int code = 99;
        try {
            code = body(c);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "peer failed: %s\n", e.what());
            // A body that throws is seen by the test as exit code 98 from wait().
            code = 98;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    parent_.in_ = toParent[0];
    parent_.out_ = toChild[1];
}

Peer::~Peer() {
    if (!reaped_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    ::close(parent_.in_);
    ::close(parent_.out_);
}

void Peer::kill() {
    ::kill(pid_, SIGKILL);
    wait();
}

int Peer::wait() {
    if (!reaped_) {
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

} // namespace mrv::test
