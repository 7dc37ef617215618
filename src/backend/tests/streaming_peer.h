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

#include <fmt/format.h>
#include <zlib.h>

namespace tessary::backend {

/// A server on a loopback port that answers its first request with a body of `size` bytes: `head`, then blanks. It
/// makes the body as it sends it, as fast as the client takes it, so that only the client's memory grows with it, and
/// stops when the client hangs up.
class StreamingPeer {
public:
    /// Whether the header gives the body's size, or the body comes in chunks.
    enum class Length { Announced, Unannounced, Chunked };
    /// Blanks compress about a thousand times.
    enum class Coding { Plain, Gzip };
    /// A size that the peer never reaches.
    static constexpr int64_t Endless = INT64_MAX;

    StreamingPeer(std::string head, int64_t size, Length length, Coding coding = Coding::Plain)
        : head(std::move(head)), size(size), length(length), coding(coding), listener(socket(AF_INET, SOCK_STREAM, 0)) {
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

    /// The bytes of the body, as sent, that the client's end of the connection has taken so far.
    int64_t Sent() const { return sent; }

private:
    void Serve() {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        ReadRequest(connection);
        std::string header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (length == Length::Announced) header += "Content-Length: " + std::to_string(size) + "\r\n";
        if (length == Length::Chunked) header += "Transfer-Encoding: chunked\r\n";
        if (coding == Coding::Gzip) header += "Content-Encoding: gzip\r\n";
        bool open = Send(connection, header + "\r\n");

        z_stream gzip{};
        constexpr int GzipWindow = 15 + 16;
        if (coding == Coding::Gzip)
            deflateInit2(&gzip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY);
        // Compressed, the body goes in pieces of some kilobytes, each of which stands for megabytes.
        std::string packed;
        const auto sendPiece = [&](std::string_view piece, bool last) {
            if (coding == Coding::Gzip) {
                packed += Deflate(gzip, piece, last);
                if (packed.size() < 16 * 1024 && !last) return true;
                piece = packed;
            }
            const bool open = length == Length::Chunked
                                  ? Send(connection, fmt::format("{:x}\r\n{}\r\n", piece.size(), piece))
                                  : Send(connection, piece);
            if (open) sent += std::ssize(piece);
            packed.clear();
            return open;
        };

        const std::string body = head + std::string(64 * 1024, ' ');
        for (int64_t made = 0; open && made < size;) {
            // The head once, then blanks.
            const int64_t from = std::min<int64_t>(made, std::ssize(head));
            const auto count = std::min<int64_t>(std::ssize(body) - from, size - made);
            made += count;
            open = sendPiece(std::string_view(body).substr(static_cast<size_t>(from), static_cast<size_t>(count)),
                             made == size);
        }
        if (open && length == Length::Chunked) Send(connection, "0\r\n\r\n");
        if (coding == Coding::Gzip) deflateEnd(&gzip);
        // Closing with the client's bytes unread would reset the connection under the reply.
        shutdown(connection, SHUT_WR);
        char ignored[4096];
        while (recv(connection, ignored, sizeof ignored, 0) > 0) {
        }
        close(connection);
    }

    static std::string Deflate(z_stream& gzip, std::string_view piece, bool last) {
        std::string packed;
        gzip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        gzip.avail_in = static_cast<uInt>(piece.size());
        char buffer[16 * 1024];
        do {
            gzip.next_out = reinterpret_cast<Bytef*>(buffer);
            gzip.avail_out = sizeof buffer;
            deflate(&gzip, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, sizeof buffer - gzip.avail_out);
        } while (gzip.avail_out == 0);
        return packed;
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
    Coding coding;
    std::atomic<int64_t> sent = 0;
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
