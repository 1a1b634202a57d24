// A print scheduler that misbehaves on purpose, on 127.0.0.1 at a port of its own: it speaks
// enough IPP over HTTP to be found and handed a job, and then fails in the way a test asks for.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qw::test {

class FakeScheduler {
  public:
    enum class Behaviour {
        NeverAnswers,       // takes every connection and request, answers nothing
        FreezesOnTheJob,    // answers the queries and the job's creation, never its document
        CutsTheJob,         // answers up to the job's creation, then drops the connection as
                            // the document comes
        HasNoDefault,       // one printer, none chosen as the default
        HasNoPrinter,       // no printer at all
        RefusesJobs,        // one default printer that refuses every job, with a reason
        Accepts,            // takes the job and says so
        QuietAfterLookup,   // answers the printer list, the default and the attributes once
                            // each, and nothing more (no job, no other request)
        QuietOnDocument,    // takes the job's whole document and never answers it; answers
                            // the cancel of the job
        QuietFromDocument,  // takes the job's whole document and never answers again
        AnswersGarbage,     // answers every request with bytes that are no IPP message
        AsksToLogIn,        // answers every request with HTTP 401
        FailsInside,        // answers every request with HTTP 500
    };
    static constexpr const char* kPrinter = "fake_printer";
    static constexpr const char* kRefusal = "The fake printer takes no jobs today.";

    explicit FakeScheduler(Behaviour behaviour);
    ~FakeScheduler();
    FakeScheduler(const FakeScheduler&) = delete;
    FakeScheduler& operator=(const FakeScheduler&) = delete;

    // "127.0.0.1:port", for CUPS_SERVER or PrintSystemAccess::server.
    std::string address() const { return address_; }
    // The IPP operations received, in order (numbers as in the protocol).
    std::vector<int> operations() const;
    // Waits until more than `seen` operations have been received, then returns them all.
    std::vector<int> OperationsBeyond(std::size_t seen) const;
    // The bytes of the documents received in full.
    std::vector<std::string> documents() const;

  private:
    void Accept();
    void Note(int operation);
    void Serve(int client);
    // Answers one request; false when the connection is to be dropped or left unanswered.
    bool Answer(int client, int operation, const std::string& head, std::string body);

    Behaviour behaviour_;
    int listener_ = -1;
    std::string address_;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    mutable std::condition_variable noted_;
    std::vector<std::thread> clients_;
    std::vector<int> sockets_;
    std::vector<int> operations_;
    std::vector<int> answeredOnce_;  // the questions QuietAfterLookup has answered
    std::vector<std::string> documents_;
};

}  // namespace qw::test
