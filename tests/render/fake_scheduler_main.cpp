// The misbehaving scheduler as a program of its own, for tests that run the whole program:
//   fake_scheduler <behaviour>
// prints "127.0.0.1:port" on its first line, then the number of each IPP operation received,
// one a line, as they come, until it is ended.
#include <cstdio>
#include <map>
#include <string>

#include "tests/render/fake_scheduler.h"

int main(int argc, char** argv) {
    using Behaviour = qw::test::FakeScheduler::Behaviour;
    const std::map<std::string, Behaviour> behaviours = {
        {"quiet-after-lookup", Behaviour::QuietAfterLookup},
        {"refuses-jobs", Behaviour::RefusesJobs},
        {"accepts", Behaviour::Accepts},
    };
    const auto chosen = argc == 2 ? behaviours.find(argv[1]) : behaviours.end();
    if (chosen == behaviours.end()) {
        std::fprintf(stderr, "usage: fake_scheduler quiet-after-lookup|refuses-jobs|accepts\n");
        return 2;
    }
    qw::test::FakeScheduler scheduler(chosen->second);
    std::printf("%s\n", scheduler.address().c_str());
    std::fflush(stdout);
    std::size_t shown = 0;
    for (;;) {
        const std::vector<int> operations = scheduler.OperationsBeyond(shown);
        for (; shown < operations.size(); ++shown) std::printf("%d\n", operations[shown]);
        std::fflush(stdout);
    }
}
