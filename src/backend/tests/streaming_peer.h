#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace tessary::backend {

/// A server on a loopback port that answers its first request with a body of `size` bytes: `head`, then blanks. It
/// makes the body as it sends it, so that only the client's memory grows with it, and stops when the client hangs up.
class StreamingPeer {
public:
    enum class Length { Announced, Unannounced };

    StreamingPeer(std::string head, int64_t size, Length length)
        : head(std::move(head)), size(size), length(length), listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t addressSize = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), addressSize);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &addressSize);
        port = ntohs(address.sin_port);
        server = std::thread([this] { Serve(); });
    }

    ~StreamingPeer() {
        shutdown(listener, SHUT_RDWR);
        server.join();
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    void Serve() {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        ReadRequest(connection);
        std::string header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (length == Length::Announced) header += "Content-Length: " + std::to_string(size) + "\r\n";
        bool open = Send(connection, header + "\r\n");

        const std::string body = head + std::string(64 * 1024, ' ');
        for (int64_t sent = 0; open && sent < size;) {
            // The head once, then blanks.
            const int64_t from = std::min(sent, std::ssize(head));
            const auto count = std::min<int64_t>(std::ssize(body) - from, size - sent);
            open =
                Send(connection, std::string_view(body).substr(static_cast<size_t>(from), static_cast<size_t>(count)));
            sent += count;
        }
        // Closing with the client's bytes unread would reset the connection under the reply.
        shutdown(connection, SHUT_WR);
        char ignored[4096];
        while (recv(connection, ignored, sizeof ignored, 0) > 0) {
        }
        close(connection);
    }

    /// Up to the end of its body, which it announces.
    static void ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        for (;;) {
            const size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos) {
                const size_t field = request.find("Content-Length: ");
                const size_t body =
                    field == std::string::npos || field > end ? 0 : std::stoul(request.substr(field + 16));
                if (request.size() >= end + 4 + body) return;
            }
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return;
            request.append(buffer, count);
        }
    }

    static bool Send(int connection, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0) return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    std::string head;
    int64_t size;
    Length length;
    int listener;
    int port = 0;
    std::thread server;
};

/// The most memory that the process held at once since it was made, above what it held then.
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream("/proc/self/clear_refs") << "5";  // Lowers the high-water mark to what is held now.
        start = Read("VmHWM:");
    }

    int64_t Growth() const { return Read("VmHWM:") - start; }

private:
    /// In bytes.
    static int64_t Read(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            if (word == field) {
                int64_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        return 0;
    }

    int64_t start = 0;
};

}  // namespace tessary::backend
