#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Pelmar::Testing {

/// Runs `work` in a copy of this process and kills that copy without warning, as a phone ends an app to free memory.
/// Only this thread is copied, so nothing else may run when it starts: no game, no worker.
class ChildProcess {
public:
    using Report = std::function<void(const std::string& line)>;

    struct Outcome {
        /// What the child reported before it died, in order; "failed: ..." when it threw.
        std::vector<std::string> lines;
        bool killed = false;
    };

    /// The kill comes `lifetime` after the child's first report, or when it has lived `lifetime` if `fromFirstReport`
    /// is false. A child that ends first is waited for.
    static Outcome RunAndKill(const std::function<void(const Report&)>& work, std::chrono::microseconds lifetime,
                              bool fromFirstReport);
};

}  // namespace Pelmar::Testing
