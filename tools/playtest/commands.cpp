/*
 * Gathers the commands and values of the script language into one table, which is filled topic by
 * topic on first use and stays unchanged afterwards.
 */
#include "playtest/commands.h"

namespace zel::playtest {

// Each stands in the file of its topic.
void addFlowCommands(Commands& table);
void addInputCommands(Commands& table);
void addPictureCommands(Commands& table);
void addStagingCommands(Commands& table);
void addPilotCommands(Commands& table);
void addValues(Commands& table);

void Commands::add(std::string_view usage, Action action, Fairness fairness) {
    // The key is the usage up to its first space, so "frames N" is filed under "frames". A later
    // command with the same first word replaces the earlier one.
    commands[std::string(usage.substr(0, usage.find(' ')))] = {std::string(usage), fairness, std::move(action)};
}

void Commands::addValue(std::string name, ProbeMaker maker) {
    values[std::move(name)] = std::move(maker);
}

const Commands& allCommands() {
    static const Commands all = [] {
        Commands table;
        addFlowCommands(table);
        addInputCommands(table);
        addPictureCommands(table);
        addStagingCommands(table);
        addPilotCommands(table);
        addValues(table);
        return table;
    }();
    return all;
}

}  // namespace zel::playtest
