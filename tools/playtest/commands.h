#pragma once

#include <functional>
#include <map>

#include "playtest/script.h"

namespace zel::playtest {

class Driver;

/// Whether a player could do the same. `--fair` refuses staging.
enum class Fairness { fair, staging };

/// Reads a value of the game, as text, each time it is called.
using Probe = std::function<std::string()>;

/// The words of the script language.
struct Commands {
    using Action = std::function<void(Driver&, Words&)>;
    using ProbeMaker = std::function<Probe(Driver&, Words&)>;

    struct Command {
        std::string usage;
        Fairness fairness;
        Action action;
    };

    /// `usage` is the whole line, such as "hold OBJECT SECONDS"; its first word is the command.
    void add(std::string_view usage, Action action, Fairness fairness = Fairness::fair);
    void addValue(std::string name, ProbeMaker maker);

    std::map<std::string, Command, std::less<>> commands;
    std::map<std::string, ProbeMaker, std::less<>> values;
};

const Commands& allCommands();

}  // namespace zel::playtest
