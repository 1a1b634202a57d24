/*
 * Passes print requests on to a table of functions in a module loaded at run time. Each entry
 * point first gets the one shared load result from PrintSystem(), then calls through the table or,
 * when there is none, builds an answer of its own in the same return type. A failed load thus
 * reaches callers as an ordinary outcome.
 */
#include "render/print_system.h"

#include "platform/program_modules.h"
#include "render/print_system_module.h"

namespace qw {

namespace {

// `error` stays empty while `functions` is set; callers test `functions` alone.
struct LoadedPrintSystem {
    const PrintSystemFunctions* functions = nullptr;
    std::string error;  // why there are none
};

// The module, loaded at the first question and kept for the run.
const LoadedPrintSystem& PrintSystem() {
    // Initialised once even if several threads ask together; the others wait. A failed load is
    // kept too, so it is not retried.
    static const LoadedPrintSystem loaded = [] {
        LoadedPrintSystem result;
        const ProgramModule module = OpenProgramModule(kPrintSystemModuleFile);
        result.functions = ProgramModuleTable<PrintSystemFunctions>(module, kPrintSystemEntryName,
                                                                    kPrintSystemTableVersion);
        // With a handle the module opened but gave no table; without one, opening itself failed.
        if (!result.functions)
            result.error = module.handle ? std::string(kPrintSystemModuleFile) +
                                               ": not a module of this program's build"
                                         : module.error;
        return result;
    }();
    return loaded;
}

}  // namespace

PrinterLookup FindDefaultPrinter(const PrintSystemAccess& access, const std::atomic<bool>& cancel) {
    const LoadedPrintSystem& system = PrintSystem();
    if (system.functions) return system.functions->findDefaultPrinter(access, cancel);
    // Without its client there is no print system to ask: to the user, no printer is set up,
    // as when no scheduler runs.
    PrinterLookup lookup;
    lookup.outcome = PrinterLookup::Outcome::NoPrinter;
    return lookup;
}

JobSubmission SubmitPdfJob(const PrintSystemAccess& access, const std::string& printer,
                           const std::string& title, const std::string& pdf,
                           const std::atomic<bool>& cancel, JobProgress& progress) {
    const LoadedPrintSystem& system = PrintSystem();
    if (system.functions)
        return system.functions->submitPdfJob(access, printer, title, pdf, cancel, progress);
    // `jobId` stays 0 and `progress` is left untouched, since nothing was sent.
    JobSubmission job;
    job.outcome = JobSubmission::Outcome::Lost;
    job.reason = "the print system could not be reached (" + system.error + ").";
    return job;
}

bool CancelPrintJob(const PrintSystemAccess& access, const std::string& printer, int jobId,
                    const std::atomic<bool>& cancel) {
    const LoadedPrintSystem& system = PrintSystem();
    // Without a table the call is skipped and the answer is false: cancellation not confirmed.
    return system.functions && system.functions->cancelJob(access, printer, jobId, cancel);
}

}  // namespace qw
