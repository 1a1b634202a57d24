#include "render/print_system_module.h"

#include <cups/cups.h>
#include <cups/pwg.h>
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

// The module of the print system's client: the two questions of print_system.h asked through
// libcups, handed out by the entry at the end.
namespace qw::print_module {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on the scheduler looks at its deadline and at the cancel flag.
constexpr double kWaitSliceSeconds = 0.25;
// The document is written in pieces of this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

// The deadline of the wait under way, and whether a wait gave up.
struct WaitState {
    WaitState(const std::atomic<bool>& c, std::chrono::milliseconds l) : cancel(&c), limit(l) {}

    const std::atomic<bool>* cancel;
    // Must stay declared before deadline, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    std::chrono::milliseconds limit;
    Clock::time_point deadline = Clock::now() + limit;
    // Begin() does not reset this: once a wait has been given up, the whole question counts as
    // unanswered.
    bool gaveUp = false;

    // Gives the next exchange the full limit again. The limit therefore bounds each wait and not
    // the whole question: with 20 seconds, a lookup that connects and then asks three times may
    // take longer than 20 seconds in all.
    void Begin() { deadline = Clock::now() + limit; }
};

// Asked by libcups each time a slice of a wait passes without an answer: 1 waits on, 0 stops.
int KeepWaiting(http_t*, void* data) {
    auto* wait = static_cast<WaitState*>(data);
    // Checked once per slice, so a cancel during an exchange is noticed after about a quarter of a
    // second rather than at the deadline.
    if (wait->cancel->load() || Clock::now() >= wait->deadline) {
        wait->gaveUp = true;
        return 0;
    }
    return 1;
}

// With these deleters the unique_ptr aliases below close connections and free messages on each
// early return. Messages reached through ippGetCollection belong to their parent and must not be
// wrapped this way.
struct HttpDeleter {
    void operator()(http_t* http) const { httpClose(http); }
};
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Connection = std::unique_ptr<http_t, HttpDeleter>;
using Message = std::unique_ptr<ipp_t, IppDeleter>;

// Asked by libcups for a password when the scheduler wants one: there is nobody to ask (the
// default would read one from the terminal), so none is given and the request fails.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The libcups settings are per thread: this thread's server is set before anything else.
void UseServer(const PrintSystemAccess& access) {
    if (!access.server.empty()) cupsSetServer(access.server.c_str());
    cupsSetPasswordCB2(NoPassword, nullptr);
}

// A write to a connection that the scheduler has closed raises SIGPIPE, which would end the
// program; on this thread it is held back, and the write fails with EPIPE instead.
void HoldBackBrokenPipes() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// Opens a connection and ties it to `wait`. libcups keeps the address of `wait` for its timeout
// callback, so the WaitState must outlive the connection; callers declare it first, so that it is
// destroyed last. The result is null when no connection was made.
Connection Connect(WaitState& wait) {
    wait.Begin();
    const int msec = static_cast<int>(wait.limit.count());
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 msec, nullptr));
    if (http) httpSetTimeout(http.get(), kWaitSliceSeconds, KeepWaiting, &wait);
    return http;
}

// Builds the URI that names a printer inside a request. The host is localhost whichever server is
// connected to, since the connection decides who receives the request. The coding flag escapes
// characters that a URI cannot hold, such as a space, which becomes %20.
std::string PrinterUri(const std::string& printer) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.c_str());
    return uri;
}

// Starts a request in the name of the current user; callers add the attributes of their operation
// after it.
Message NewRequest(ipp_op_t operation) {
    Message request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// Sends a request without a document and waits for the response, with a fresh deadline.
// cupsDoRequest frees the request itself, hence release(): keeping ownership here would free it
// twice. A null result means that no response came, and wait.gaveUp then tells whether the wait
// was abandoned.
Message Ask(http_t* http, WaitState& wait, Message request, const char* resource) {
    wait.Begin();
    return Message(cupsDoRequest(http, request.release(), resource));
}

// The success codes end at IPP_STATUS_OK_CONFLICTING, so a request carried out with some
// attributes ignored or substituted still counts as answered. A null response does not.
bool Answered(const Message& response) {
    return response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_CONFLICTING;
}

// The scheduler's own words for a refusal.
std::string ReasonOf(const Message& response) {
    // The message sent by the scheduler is preferred; if it is absent or empty, the standard text
    // of the status code stands in.
    if (response) {
        if (ipp_attribute_t* m = ippFindAttribute(response.get(), "status-message", IPP_TAG_TEXT)) {
            if (const char* text = ippGetString(m, 0, nullptr); text && *text) return text;
        }
        return ippErrorString(ippGetStatusCode(response.get()));
    }
    // Without a response, only the last error that libcups recorded on this thread can explain the
    // failure.
    const char* last = cupsLastErrorString();
    return last && *last ? last : ippErrorString(cupsLastError());
}

// The default the user chose outside the scheduler: the environment, then the user's and the
// system's option files, as every program of the print system reads them.
std::optional<std::string> UserDefault() {
    // LPDEST wins over PRINTER. The value "lp" in PRINTER is passed over, so the search goes on to
    // the option files.
    for (const char* name : {"LPDEST", "PRINTER"}) {
        const char* value = std::getenv(name);
        if (value && *value && !(std::string(name) == "PRINTER" && std::string(value) == "lp"))
            return std::string(value);
    }
    std::vector<std::string> files;
    if (const char* home = std::getenv("HOME"))
        files.push_back(std::string(home) + "/.cups/lpoptions");
    files.push_back("/etc/cups/lpoptions");
    // The user's own file comes before the system's, and the first usable Default line ends the
    // search. A file that cannot be opened yields no lines and is skipped.
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            const std::string key = "Default ";
            if (line.rfind(key, 0) != 0) continue;
            std::string name = line.substr(key.size());
            // Cuts off an instance name and any options: "Default Office/draft sides=one-sided"
            // gives "Office". With none of these characters, find_first_of returns npos and the
            // whole rest is kept.
            name = name.substr(0, name.find_first_of("/ \t\r"));
            if (!name.empty()) return name;
        }
    }
    return std::nullopt;
}

// Zero stands for a missing attribute. For a margin that means none; for a width or height it
// makes PaperOf reject the collection.
int IntegerOf(ipp_t* collection, const char* name) {
    ipp_attribute_t* a = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return a ? ippGetInteger(a, 0) : 0;
}

// Reads the default paper, preferring media-col-default because it carries the margins as well as
// the size. IPP and PaperSize both count in hundredths of a millimetre, so A4 arrives as 21000 x
// 29700 and needs no conversion.
std::optional<PaperSize> PaperOf(ipp_t* attributes) {
    if (ipp_attribute_t* col =
            ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = ippGetCollection(col, 0);
        ipp_attribute_t* size = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
        if (size) {
            ipp_t* dims = ippGetCollection(size, 0);
            PaperSize paper{
                IntegerOf(dims, "x-dimension"),         IntegerOf(dims, "y-dimension"),
                IntegerOf(media, "media-left-margin"),  IntegerOf(media, "media-top-margin"),
                IntegerOf(media, "media-right-margin"), IntegerOf(media, "media-bottom-margin")};
            if (paper.width > 0 && paper.height > 0) return paper;
        }
    }
    // Falls back to the paper's name, looked up in the libcups table of sizes. IPP_TAG_ZERO
    // accepts any value type. The table gives no margins, so they are set to 0.
    if (ipp_attribute_t* name = ippFindAttribute(attributes, "media-default", IPP_TAG_ZERO)) {
        if (pwg_media_t* media = pwgMediaForPWG(ippGetString(name, 0, nullptr)))
            return PaperSize{media->width, media->length, 0, 0, 0, 0};
    }
    return std::nullopt;
}

// Why a connection gave no answer: the system's words for its last error, else libcups's.
std::string BrokenConnectionReason(http_t* http) {
    // `http` may be null when no connection was ever made; the libcups error is then the only
    // source.
    const int error = http ? httpError(http) : 0;
    if (error != 0) return std::string("the connection broke off (") + std::strerror(error) + ").";
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) return ReasonOf(nullptr);
    return "the connection broke off before the print system answered.";
}

// Why a request gave no message of the print system although the connection held: the
// scheduler refused access, answered with an error of HTTP, or answered something that is not
// such a message. Nothing when the connection broke off instead.
std::optional<std::string> UnusableAnswer(http_t* http) {
    const http_status_t status = httpGetStatus(http);
    // Asked to log in, libcups asks for a password that nobody gives, and gives up.
    if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN ||
        status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED)
        return kRefusedAccess;
    if (status >= HTTP_STATUS_BAD_REQUEST)
        return std::string(kNotUnderstood) + " It answered: HTTP " +
               std::to_string(static_cast<int>(status)) + " " + httpStatus(status) + ".";
    // An answer came (its header was read) but its body is no message.
    const char* type = httpGetField(http, HTTP_FIELD_CONTENT_TYPE);
    if (status == HTTP_STATUS_OK || (type && *type)) return kNotUnderstood;
    return std::nullopt;
}

// A lookup whose question gave no message of the print system.
PrinterLookup UnusableLookup(http_t* http) {
    PrinterLookup lookup;
    lookup.outcome = PrinterLookup::Outcome::Failed;
    lookup.reason = UnusableAnswer(http).value_or(
        "The connection to the print system broke off before it answered.");
    return lookup;
}

PrinterLookup NotAnswered() {
    PrinterLookup lookup;
    lookup.outcome = PrinterLookup::Outcome::NotAnswered;
    return lookup;
}

}  // namespace

PrinterLookup FindDefaultPrinter(const PrintSystemAccess& access, const std::atomic<bool>& cancel) {
    using Outcome = PrinterLookup::Outcome;
    HoldBackBrokenPipes();
    UseServer(access);
    WaitState wait(cancel, access.waitLimit);
    PrinterLookup lookup;

    const Connection http = Connect(wait);
    if (!http) {
        // No scheduler to talk to: to the user, no printer is set up.
        if (cancel.load() || Clock::now() >= wait.deadline) return NotAnswered();
        lookup.outcome = Outcome::NoPrinter;
        return lookup;
    }

    Message request = NewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const Message printers = Ask(http.get(), wait, std::move(request), "/");
    if (wait.gaveUp) return NotAnswered();
    std::vector<std::string> names;
    if (printers) {
        for (ipp_attribute_t* a = ippFindAttribute(printers.get(), "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(printers.get(), "printer-name", IPP_TAG_NAME))
            names.emplace_back(ippGetString(a, 0, nullptr));
    }
    if (!printers) return UnusableLookup(http.get());
    if (names.empty()) {
        if (ippGetStatusCode(printers.get()) != IPP_STATUS_ERROR_NOT_FOUND && !Answered(printers)) {
            lookup.outcome = Outcome::Failed;
            lookup.reason = ReasonOf(printers);
        } else {
            lookup.outcome = Outcome::NoPrinter;
        }
        return lookup;
    }

    std::optional<std::string> chosen = UserDefault();
    if (!chosen) {
        const Message reply = Ask(http.get(), wait, NewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        if (wait.gaveUp) return NotAnswered();
        if (!reply) return UnusableLookup(http.get());
        if (Answered(reply)) {
            if (ipp_attribute_t* a = ippFindAttribute(reply.get(), "printer-name", IPP_TAG_NAME))
                chosen = ippGetString(a, 0, nullptr);
        }
    }
    if (!chosen) {
        lookup.outcome = Outcome::NoDefault;
        return lookup;
    }
    bool known = false;
    for (const std::string& n : names) known = known || n == *chosen;
    if (!known) {
        lookup.outcome = Outcome::Failed;
        lookup.reason = "The default printer \"" + *chosen + "\" is not set up on this computer.";
        return lookup;
    }

    Message query = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(query.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(*chosen).c_str());
    static const char* const wanted[] = {"media-col-default", "media-default"};
    ippAddStrings(query.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                  nullptr, wanted);
    const Message attributes = Ask(http.get(), wait, std::move(query), "/");
    if (wait.gaveUp) return NotAnswered();
    lookup.outcome = Outcome::Found;
    lookup.printer = *chosen;
    if (Answered(attributes)) lookup.paper = PaperOf(attributes.get());
    return lookup;
}

bool CancelJob(const PrintSystemAccess& access, const std::string& printer, int jobId,
               const std::atomic<bool>& cancel) {
    HoldBackBrokenPipes();
    UseServer(access);
    WaitState wait(cancel, access.waitLimit);
    const Connection http = Connect(wait);
    if (!http) return false;
    Message drop = NewRequest(IPP_OP_CANCEL_JOB);
    ippAddString(drop.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(printer).c_str());
    ippAddInteger(drop.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    const std::string resource = "/printers/" + printer;
    const Message answer = Ask(http.get(), wait, std::move(drop), resource.c_str());
    if (!answer) return false;
    // A job that has ended already cannot be cancelled any more, and will not print either.
    const ipp_status_t status = ippGetStatusCode(answer.get());
    return Answered(answer) || status == IPP_STATUS_ERROR_NOT_POSSIBLE ||
           status == IPP_STATUS_ERROR_NOT_FOUND;
}

JobSubmission SubmitPdfJob(const PrintSystemAccess& access, const std::string& printer,
                           const std::string& title, const std::string& pdf,
                           const std::atomic<bool>& cancel, JobProgress& progress) {
    using Outcome = JobSubmission::Outcome;
    HoldBackBrokenPipes();
    UseServer(access);
    WaitState wait(cancel, access.waitLimit);
    JobSubmission job;
    Connection http = Connect(wait);
    const auto lost = [&](JobSubmission& j) -> JobSubmission& {
        if (wait.gaveUp || cancel.load()) {
            j.outcome = Outcome::NotAnswered;
        } else {
            j.outcome = Outcome::Lost;
            j.reason = BrokenConnectionReason(http.get());
        }
        return j;
    };
    if (!http) return lost(job);
    const std::string uri = PrinterUri(printer);
    const std::string resource = "/printers/" + printer;

    Message create = NewRequest(IPP_OP_CREATE_JOB);
    ippAddString(create.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(create.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    const Message created = Ask(http.get(), wait, std::move(create), resource.c_str());
    if (!created) {
        if (const auto unusable = UnusableAnswer(http.get()); unusable && !wait.gaveUp) {
            job.outcome = Outcome::Refused;
            job.reason = *unusable;
            return job;
        }
        return lost(job);
    }
    if (!Answered(created)) {
        job.outcome = Outcome::Refused;
        job.reason = ReasonOf(created);
        return job;
    }
    if (ipp_attribute_t* id = ippFindAttribute(created.get(), "job-id", IPP_TAG_INTEGER))
        job.jobId = ippGetInteger(id, 0);
    progress.jobId = job.jobId;

    Message send = NewRequest(IPP_OP_SEND_DOCUMENT);
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddInteger(send.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.jobId);
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                 title.c_str());
    ippAddString(send.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 "application/pdf");
    ippAddBoolean(send.get(), IPP_TAG_OPERATION, "last-document", 1);

    wait.Begin();
    bool sent = cupsSendRequest(http.get(), send.get(), resource.c_str(), CUPS_LENGTH_VARIABLE) ==
                HTTP_STATUS_CONTINUE;
    for (std::size_t done = 0; sent && done < pdf.size(); done += kWriteChunk) {
        wait.Begin();
        const std::size_t n = std::min(kWriteChunk, pdf.size() - done);
        sent = cupsWriteRequestData(http.get(), pdf.data() + done, n) == HTTP_STATUS_CONTINUE;
    }
    Message answer;
    if (sent) {
        progress.documentSent = true;
        wait.Begin();
        answer.reset(cupsGetResponse(http.get(), resource.c_str()));
    }
    if (Answered(answer)) {
        job.outcome = Outcome::Accepted;
        return job;
    }
    const std::optional<std::string> unusable =
        sent && !answer && !wait.gaveUp ? UnusableAnswer(http.get()) : std::nullopt;
    if (answer || unusable) {
        job.outcome = Outcome::Refused;
        job.reason = answer ? ReasonOf(answer) : *unusable;
    } else {
        lost(job);
    }

    // A job that was created but did not get its document is cancelled, so that it does not
    // wait in the queue for ever; the user is told that nothing was printed. One that stopped
    // answering is left to the caller, who knows how far the document came (`progress`).
    if (job.jobId > 0 && job.outcome != Outcome::NotAnswered && !cancel.load())
        CancelJob(access, printer, job.jobId, cancel);
    return job;
}

}  // namespace qw::print_module

extern "C" __attribute__((visibility("default"))) const qw::PrintSystemFunctions*
qw_print_system_functions() {
    static const qw::PrintSystemFunctions functions{
        qw::kPrintSystemTableVersion, &qw::print_module::FindDefaultPrinter,
        &qw::print_module::SubmitPdfJob, &qw::print_module::CancelJob};
    return &functions;
}
