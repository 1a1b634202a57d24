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

// Asks for the printers and the default one. `cancel` set from another thread ends every wait
// at once (as NotAnswered).
PrinterLookup FindDefaultPrinter(const PrintSystemAccess& access, const std::atomic<bool>& cancel);

// Sends one PDF document as a job to `printer`. `cancel` as above.
JobSubmission SubmitPdfJob(const PrintSystemAccess& access, const std::string& printer,
                           const std::string& title, const std::string& pdf,
                           const std::atomic<bool>& cancel);

}  // namespace qw
