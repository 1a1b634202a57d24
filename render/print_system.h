// The print system (the CUPS scheduler) asked directly: which printer is the default, what
// paper it takes, and the submission of one job whose fate the scheduler answers. Everything
// here blocks until the scheduler answers or the time limit has passed, so it runs off the
// interface thread (see BackgroundWork).
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace qw {

// No wait on the print system lasts longer than this.
inline constexpr std::chrono::seconds kPrintSystemWaitLimit{20};

// The reasons of a lookup or a job that got no message of the print system back.
inline constexpr const char* kRefusedAccess = "The print system refused access to its printers.";
inline constexpr const char* kNotUnderstood = "The print system's answer could not be understood.";

// Where the scheduler is and how long each wait on it may last.
struct PrintSystemAccess {
    // "host:port" or a socket path; empty for the user's own scheduler (CUPS_SERVER, the
    // client configuration, or the local default).
    std::string server;
    std::chrono::milliseconds waitLimit = kPrintSystemWaitLimit;
};

// The paper of a printer in hundredths of a millimetre: its size and the margins outside its
// printable area.
struct PaperSize {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A length of PaperSize in millimetres.
constexpr double PaperMillimetres(int hundredths) { return hundredths / 100.0; }

struct PrinterLookup {
    enum class Outcome {
        Found,
        NoPrinter,    // no printer is set up at all (or no scheduler runs)
        NoDefault,    // printers exist, none is the default
        NotAnswered,  // the scheduler did not answer within the limit
        Failed,       // the scheduler answered with an error; `reason` has its words
    };
    Outcome outcome = Outcome::Failed;
    std::string printer;             // the default printer when Found
    std::optional<PaperSize> paper;  // its default paper, when it says
    std::string reason;
};

struct JobSubmission {
    enum class Outcome {
        Accepted,
        Refused,      // the scheduler refused the job; `reason` has its words
        Lost,         // the connection failed while the job was sent
        NotAnswered,  // no answer within the limit
    };
    Outcome outcome = Outcome::Lost;
    int jobId = 0;
    std::string reason;
};

// How far a submission has come, readable from another thread while it runs and after it was
// given up: a job whose whole document reached the scheduler may print although its answer
// never came.
struct JobProgress {
    std::atomic<int> jobId{0};              // the job the scheduler created, once it has
    std::atomic<bool> documentSent{false};  // every byte of the document was handed over
};

// Asks for the printers and the default one. `cancel` set from another thread ends every wait
// at once (as NotAnswered).
PrinterLookup FindDefaultPrinter(const PrintSystemAccess& access, const std::atomic<bool>& cancel);

// Sends one PDF document as a job to `printer`, noting its progress in `progress`. `cancel` as
// above.
JobSubmission SubmitPdfJob(const PrintSystemAccess& access, const std::string& printer,
                           const std::string& title, const std::string& pdf,
                           const std::atomic<bool>& cancel, JobProgress& progress);

// Asks the scheduler to cancel job `jobId` of `printer`; true when it says the job is
// cancelled (or was already done with). `cancel` as above.
bool CancelPrintJob(const PrintSystemAccess& access, const std::string& printer, int jobId,
                    const std::atomic<bool>& cancel);

}  // namespace qw
