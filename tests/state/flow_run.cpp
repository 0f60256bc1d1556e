/*
 * Supplies what the flow tests add to a plain TestRun: a content folder, a rule for one mission
 * and a listener that logs menu messages. FlowRun passes both component types and the extended
 * options to its base, so they are in place before a scene is loaded. The two components turn
 * events into log lines, which a test can count.
 */
#include "flow_run.h"

#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

/// A chapter's last mission, won by reaching the exit.
class DrillRule final : public Component {
public:
    static void describe(Type<DrillRule>& type) {
        type.message("MsgUnlockNextStage", &DrillRule::unlock);
        type.startOrder(-10);
    }

private:
    void onStart() override {
        // The monitor must sit on the same object as the rule, because the pointer is used without
        // a check.
        MissionMonitor& monitor = *get<MissionMonitor>();
        monitor.missionDescriptionString = "Reach the red X.";
        monitor.timeSecBonusLimit = 60;
        monitor.timeBonusTP = 1500;
        monitor.numOfEnemies = 4;
        // A clear time of 0 means that the mission has not been won yet, so the dialog is asked
        // for only until a first time is stored.
        MissionMonitor::showChapterCompleteDialog = Game::getMissionClearTime("Chapter2", "Mission_20") == 0;
    }
    void unlock() { log::info("Next stage unlocked"); }
};

/// Logs the messages that are meant for the menus.
class MenuSpy final : public Component {
public:
    static void describe(Type<MenuSpy>& type) {
        type.message("ActionPressEffect", &MenuSpy::outro);
        type.message("updateZadeDirudoDisplay", &MenuSpy::balance);
    }

private:
    void outro() { log::info("Outro"); }
    // The sum is read when the message arrives, so the log shows the balance the menus would see
    // at that moment.
    void balance() { log::info("Balance shown: {}", Game::getRemainingZadeDirudo()); }
};

void addTypes(Registry& types) {
    types.add<DrillRule>("DrillRule");
    types.add<MenuSpy>("MenuSpy");
}

playtest::Options withFlowContent(playtest::Options options) {
    // The folder goes behind those the caller has given, which keeps theirs in the list.
    options.contentFolders.push_back(testsFolder() / "state" / "content");
    return options;
}

}  // namespace

FlowRun::FlowRun(playtest::Options options) : TestRun(addTypes, withFlowContent(std::move(options))) {}

playtest::Options visitTo(const playtest::TemporaryFolder& userFolder, int minutesLater) {
    playtest::Options options{.userFolder = userFolder.path()};
    // The minutes are added to the default clock, so visitTo(folder) and visitTo(folder, 90)
    // describe two runs 90 minutes apart. Only the folder's path is handed on, so the caller must
    // keep the TemporaryFolder while the run uses it.
    options.clock += std::chrono::minutes(minutesLater);
    return options;
}

}  // namespace zel
