/*
 * Plays a print scheduler inside the test process: it listens on a loopback port, speaks enough
 * HTTP and IPP for a CUPS client to look up a printer and send a job, and misbehaves in the way
 * its Behaviour selects. One thread accepts connections and starts a thread for each, which reads
 * requests, notes their operations and answers them or falls silent. A mutex guards the lists
 * these threads share with the test. Sockets are closed only in the destructor, so a client whose
 * request is dropped meets silence, not a closed connection, unless the behaviour cuts it.
 */
#include "tests/render/fake_scheduler.h"

#include <arpa/inet.h>
#include <cups/ipp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace qw::test {

namespace {

// Bounds how long a thread sleeps before it looks at the stop flag again, and so how long the
// destructor waits for an idle connection.
constexpr int kPollMilliseconds = 50;
// Create-Job and Send-Document both answer with this one id; the id a client sends back is not
// checked.
constexpr int kJobId = 42;

// IPP operations and status codes, as numbered by the protocol.
constexpr int kCreateJob = 0x0005;
constexpr int kSendDocument = 0x0006;
constexpr int kCancelJob = 0x0008;
constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kCupsGetDefault = 0x4001;
constexpr int kCupsGetPrinters = 0x4002;

// Reads from a socket, a little at a time, until the scheduler is stopped.
class Reader {
  public:
    // The descriptor is borrowed, not closed here, and the flag is held by reference, so the
    // scheduler must outlive its readers; its destructor joins their threads first.
    Reader(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

    // More bytes into the buffer; false at the end of the connection or when stopping.
    bool Fill() {
        while (!stopping_) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = poll(&p, 1, kPollMilliseconds);
            if (ready < 0) return false;
            // Nothing came within the interval: go round again to look at the stop flag, which a
            // blocking recv would not do.
            if (ready == 0) continue;
            char chunk[16384];
            const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }
    // Hands out what stands before `end` and drops `end` itself. Bytes already received after it
    // stay in the buffer for the next call, so a head and the start of its body may arrive
    // together.
    bool Until(const std::string& end, std::string& out) {
        std::size_t at;
        while ((at = buffer_.find(end)) == std::string::npos)
            if (!Fill()) return false;
        out = buffer_.substr(0, at);
        buffer_.erase(0, at + end.size());
        return true;
    }
    // Appends to `out` rather than replacing it, which lets the chunks of a body be gathered in
    // one string by repeated calls.
    bool Take(std::size_t n, std::string& out) {
        while (buffer_.size() < n)
            if (!Fill()) return false;
        out.append(buffer_, 0, n);
        buffer_.erase(0, n);
        return true;
    }
    // Reads and forgets whatever comes, until the connection ends or the scheduler stops.
    void Drain() {
        while (Fill()) buffer_.clear();
    }

  private:
    int fd_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;
};

// Finds a header's value, ignoring the case of its name; empty when absent. The search starts
// after the first line break, so the request line is never taken for a header, and the colon must
// follow the name directly, so a longer name with the same beginning does not match.
std::string Header(const std::string& head, const std::string& name) {
    std::size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (strncasecmp(head.c_str() + at, name.c_str(), name.size()) == 0 &&
            head.compare(at + name.size(), 1, ":") == 0) {
            std::size_t start = at + name.size() + 1;
            while (start < head.size() && head[start] == ' ') ++start;
            return head.substr(start, head.find("\r\n", start) - start);
        }
    }
    return {};
}

void SendAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
        // connection the client has closed into an error return; without it SIGPIPE could end the
        // test process.
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Message = std::unique_ptr<ipp_t, IppDeleter>;

struct Cursor {
    const std::string* bytes;
    std::size_t at = 0;
};

// Feeds ippReadIO from memory. At the end of the bytes it returns 0, so a truncated request fails
// to parse instead of reading past the string.
ssize_t ReadFromCursor(void* context, ipp_uchar_t* buffer, size_t bytes) {
    auto* c = static_cast<Cursor*>(context);
    const std::size_t n = std::min(bytes, c->bytes->size() - c->at);
    std::copy_n(c->bytes->data() + c->at, n, buffer);
    c->at += n;
    return static_cast<ssize_t>(n);
}

ssize_t AppendTo(void* context, ipp_uchar_t* buffer, size_t bytes) {
    static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(buffer), bytes);
    return static_cast<ssize_t>(bytes);
}

}  // namespace

FakeScheduler::FakeScheduler(Behaviour behaviour) : behaviour_(behaviour) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, so tests running side by side do not collide;
    // getsockname then reads back the chosen one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the fake scheduler could not listen");
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Started last, because the thread uses the listening socket at once and keeps `this`.
    acceptor_ = std::thread([this] { Accept(); });
}

FakeScheduler::~FakeScheduler() {
    stopping_ = true;
    // The acceptor goes first: after it has ended no further client thread can be added.
    acceptor_.join();
    std::vector<std::thread> clients;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The threads are joined outside the lock, since a client thread may still need the mutex
        // to note an operation and would otherwise never finish.
        clients.swap(clients_);
    }
    for (std::thread& t : clients) t.join();
    // Closed only after the joins, so no thread can still be using a descriptor number that the
    // system might hand out again.
    for (int fd : sockets_) close(fd);
    close(listener_);
}

std::vector<int> FakeScheduler::operations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return operations_;
}

// Blocks, without a time limit, until more than `seen` operations are noted, then returns the
// whole list, not just the new ones: with `seen` 2 it returns once a third has arrived.
std::vector<int> FakeScheduler::OperationsBeyond(std::size_t seen) const {
    std::unique_lock<std::mutex> lock(mutex_);
    noted_.wait(lock, [&] { return operations_.size() > seen; });
    return operations_;
}

std::vector<std::string> FakeScheduler::documents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return documents_;
}

void FakeScheduler::Note(int operation) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        operations_.push_back(operation);
    }
    noted_.notify_all();
}

void FakeScheduler::Accept() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, kPollMilliseconds) <= 0) continue;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        sockets_.push_back(client);
        clients_.emplace_back([this, client] { Serve(client); });
    }
}

void FakeScheduler::Serve(int client) {
    Reader in(client, stopping_);
    while (!stopping_) {
        std::string head;
        if (!in.Until("\r\n\r\n", head)) return;
        // Until removed the last header's line break together with the blank line; put back, it
        // gives every header line an end for Header to find.
        head += "\r\n";
        if (behaviour_ == Behaviour::NeverAnswers) {
            // The request is still read, so the client can finish sending, but its operation is
            // never noted.
            in.Drain();
            return;
        }
        // A client that sent this header may hold its body back until the interim reply comes.
        if (strcasecmp(Header(head, "Expect").c_str(), "100-continue") == 0)
            SendAll(client, "HTTP/1.1 100 Continue\r\n\r\n");

        const bool chunked = strcasecmp(Header(head, "Transfer-Encoding").c_str(), "chunked") == 0;
        std::string body;
        bool complete = false;
        if (!chunked) {
            const std::string length = Header(head, "Content-Length");
            // Without a length the body counts as empty, and the size check further down then ends
            // the thread with no reply.
            if (!in.Take(length.empty() ? 0 : std::strtoul(length.c_str(), nullptr, 10), body))
                return;
            complete = true;
        }
        while (!complete) {
            std::string size;
            if (!in.Until("\r\n", size)) return;
            // Chunk sizes are hexadecimal: "1a" announces 26 bytes, followed by a line break of
            // two bytes that is not part of the body. Size 0 marks the last chunk.
            const std::size_t n = std::strtoul(size.c_str(), nullptr, 16);
            if (n == 0) {
                std::string trailer;
                if (!in.Until("\r\n", trailer)) return;
                complete = true;
                break;
            }
            std::string crlf;
            if (!in.Take(n, body) || !in.Take(2, crlf)) return;
            // The operation stands in bytes 2 and 3 of the request: a document can be met as
            // soon as it begins to come.
            if (body.size() >= 4) {
                const int operation = (static_cast<unsigned char>(body[2]) << 8) |
                                      static_cast<unsigned char>(body[3]);
                const bool cuts = behaviour_ == Behaviour::CutsTheJob;
                if (operation == kSendDocument &&
                    (cuts || behaviour_ == Behaviour::FreezesOnTheJob)) {
                    Note(operation);
                    // The socket itself stays open until the destructor, so the cut needs an
                    // explicit shutdown. The freezing case keeps reading, so the client can send
                    // everything and then waits for a reply.
                    if (cuts)
                        shutdown(client, SHUT_RDWR);
                    else
                        in.Drain();
                    return;
                }
            }
        }
        if (body.size() < 4) return;
        const int operation =
            (static_cast<unsigned char>(body[2]) << 8) | static_cast<unsigned char>(body[3]);
        // Noted before the reply goes out, so a client that has its answer can count on finding
        // the operation in the list.
        Note(operation);
        if (!Answer(client, operation, head, std::move(body))) return;
    }
}

// True keeps the connection for the next request. False ends its thread without a reply, while the
// socket stays open and the client waits.
bool FakeScheduler::Answer(int client, int operation, const std::string& /*head*/,
                           std::string body) {
    switch (behaviour_) {
        case Behaviour::AnswersGarbage:
            SendAll(client,
                    "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 5\r\n\r\n"
                    "\x7f\x7f\x7f\x7f\x7f");
            return true;
        case Behaviour::AsksToLogIn:
            SendAll(client,
                    "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
                    "Content-Length: 0\r\n\r\n");
            return true;
        case Behaviour::FailsInside:
            SendAll(client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
            return true;
        case Behaviour::QuietAfterLookup: {
            if (operation != kCupsGetPrinters && operation != kCupsGetDefault &&
                operation != kGetPrinterAttributes)
                return false;
            std::lock_guard<std::mutex> lock(mutex_);
            // Each lookup operation is answered once over all connections together; asked a second
            // time, it meets silence.
            if (std::count(answeredOnce_.begin(), answeredOnce_.end(), operation) > 0) return false;
            answeredOnce_.push_back(operation);
            break;
        }
        case Behaviour::QuietFromDocument:
            if (operation == kCancelJob) return false;
            break;
        default:
            break;
    }
    Message request(ippNew());
    Cursor cursor{&body};
    // Parsing stops behind the attributes and leaves the cursor on the first byte after them,
    // which is where a document begins.
    if (ippReadIO(&cursor, ReadFromCursor, 1, nullptr, request.get()) != IPP_STATE_DATA)
        return false;
    Message response(ippNewResponse(request.get()));
    ipp_t* r = response.get();
    const bool hasPrinter = behaviour_ != Behaviour::HasNoPrinter;
    const bool hasDefault = hasPrinter && behaviour_ != Behaviour::HasNoDefault;
    switch (operation) {
        case kCupsGetPrinters:
            if (hasPrinter)
                ippAddString(r, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, kPrinter);
            else
                ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_FOUND);
            break;
        case kCupsGetDefault:
            if (hasDefault)
                ippAddString(r, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, kPrinter);
            else
                ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_FOUND);
            break;
        case kGetPrinterAttributes:
            ippAddString(r, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                         "iso_a4_210x297mm");
            break;
        case kCreateJob:
            if (behaviour_ == Behaviour::RefusesJobs) {
                ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
                ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                             kRefusal);
            } else {
                ippAddInteger(r, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", kJobId);
            }
            break;
        case kSendDocument: {
            std::lock_guard<std::mutex> lock(mutex_);
            // Kept before the quiet cases return, so a document that gets no answer can still be
            // inspected by the test.
            documents_.push_back(body.substr(cursor.at));
            if (behaviour_ == Behaviour::QuietOnDocument ||
                behaviour_ == Behaviour::QuietFromDocument)
                return false;
            ippAddInteger(r, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", kJobId);
            break;
        }
        // Nothing to add: a fresh response already carries the success status.
        case kCancelJob:
            break;
        default:
            ippSetStatusCode(r, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
    }
    // Encoded in full first, because Content-Length has to be sent ahead of the body.
    std::string encoded;
    ippWriteIO(&encoded, AppendTo, 1, nullptr, r);
    SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                        std::to_string(encoded.size()) + "\r\n\r\n" + encoded);
    return true;
}

}  // namespace qw::test
