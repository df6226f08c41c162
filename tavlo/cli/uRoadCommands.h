#pragma once

// The tavlo-cli commands that show the road of a signature, break a key and teach the attacks:
// explain sign, explain verify, crack, forge, export, import, worksheet, hash and collide, on the
// tool's one parser.

#include <memory>

namespace CLI {
class App;
}

namespace tavlo::cli {

class TRoadCommands {
public:
    // Adds the commands, their options and their exit statuses to app.
    explicit TRoadCommands(CLI::App& app);
    ~TRoadCommands();
    TRoadCommands(const TRoadCommands&) = delete;
    TRoadCommands& operator=(const TRoadCommands&) = delete;

    // Runs the command that app parsed, one of these. Returns the exit status: 0 done (explain
    // verify: the signature holds), 1 explain verify: the document or signature was changed, 2 a
    // usage error (UsageError) or any other failure, 3 crack and collide: the time limit came
    // first, 4 crack and forge: the attack found nothing.
    int Run() const;

private:
    struct TParsed;
    std::unique_ptr<TParsed> parsed_;
};

} // namespace tavlo::cli
