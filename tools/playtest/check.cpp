/*
 * Plays scenes for a few seconds each and gathers whatever is wrong with them as lines of text.
 * `examine` starts a fresh driver, compares a second copy of the scene, built straight from its
 * content, with the navigation mesh of the running one, lets some time pass and then adds the
 * logged errors. A mission's scene is played again with a clear time stored, as if it had been won
 * before. Problems of both runs go into one set, so a repeated one is told once, and a verdict can
 * only get worse.
 */
#include "playtest/check.h"

#include "platform/content.h"
#include "platform/content/scene_builder.h"
#include "platform/core/log_history.h"
#include "platform/navigation.h"
#include "player/tags.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "state/mission_keys.h"

namespace zel::playtest {
namespace {

constexpr float secondsPlayed = 3;
constexpr float footingTolerance = 0.5f;
constexpr float armsReach = 1.2f;
/// An exit this far from any ground has been parked on purpose.
constexpr float parkedDistance = 10;

// Types are matched by their exact name as text, so renaming a component type breaks the checks
// below without a compile error.
bool hasComponent(const Object& object, std::string_view typeName) {
    return std::ranges::any_of(object.components(), [&](const auto& each) { return each->type().name == typeName; });
}

// Whatever is not a component is taken to be an object. The target is used without a test, so pass
// only references that are set.
const Object& objectOf(const RefBase& ref) {
    const auto* component = dynamic_cast<const Component*>(ref.target());
    return component ? component->object() : static_cast<const Object&>(*ref.target());
}

// The end of the path decides, not merely that there is one. An end 1 aside and 1.5 below the
// target counts as arrival; 1 aside and 2.5 below does not, as that may be another storey.
bool canReach(Vec3 from, Vec3 to) {
    const navigation::Path path = navigation::findPath(from, to, navigation::Obstacles::ignore);
    return !path.corners.empty() && length(flattened(path.corners.back() - to)) < armsReach &&
           std::abs(path.corners.back().y - to.y) < 2;
}

/// Looks at a scene as it was written, before anything has moved or snapped to the ground, against the running one's
/// mesh.
class Inspection {
public:
    // All entrances are gathered before `run`, because an objective may be visited earlier than a
    // teleport that leads to it. A teleport counts as an entrance just as the player's own
    // position does.
    Inspection(const std::string& sceneName, std::set<std::string>& found) : problems(found) {
        SceneBuilder builder;
        builder.buildScene(content::load("scenes", sceneName));
        roots = builder.finish();
        forEachObject([&](const Object& object) {
            if (object.name() == mainPlayerName || hasComponent(object, "TeleportScript"))
                entrances.push_back(object.position());
        });
    }

    void run() {
        // The mesh belongs to the running scene, so the driver must have started it first. Without
        // a mesh only the references are checked, since nothing could be reached.
        const bool hasMesh = !navigation::triangles().indices.empty();
        forEachObject([&](Object& object) {
            checkRequiredReferences(object);
            if (!hasMesh) return;
            if (object.get<NavAgent>() && object.activeSelf()) checkCharacter(object);
            checkObjective(object);
        });
    }

private:
    void forEachObject(const std::function<void(Object&)>& visitor) {
        for (const auto& root : roots) root->visit(visitor);
    }

    static void forEachReference(const Object& object,
                                 const std::function<void(const Component&, const FieldInfo&, RefBase&)>& visitor) {
        for (const auto& component : object.components()) {
            for (const FieldInfo& field : component->type().fields) {
                if (!field.ops->visitRefs) continue;
                field.ops->visitRefs(field.locate(*component), [&](RefBase& ref) { visitor(*component, field, ref); });
            }
        }
    }

    void report(const Object& object, std::string_view problem) {
        const Vec3 at = object.position();
        // The position tells apart objects that share a path; without it the set would merge them
        // into one problem.
        problems.insert(fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) {}", object.path(), at.x, at.y, at.z, problem));
    }

    void checkRequiredReferences(const Object& object) {
        forEachReference(object, [&](const Component& component, const FieldInfo& field, const RefBase& ref) {
            if (field.isRequired && !ref.isSet())
                report(object, fmt::format("lacks {}.{}", component.type().name, field.name));
        });
    }

    void checkCharacter(const Object& character) {
        // Only the sideways distance counts, as the written position has not been snapped to the
        // ground. On level ground a character 1 above the mesh passes, while one 0.8 beside its
        // edge is reported.
        const std::optional<Vec3> footing = navigation::nearestPoint(character.position(), 2);
        if (!footing || length(flattened(*footing - character.position())) > footingTolerance) {
            // Leaving here also protects the patrol check, which needs a footing to start its
            // paths from.
            return report(character, "is off the navigation mesh or inside scenery");
        }
        forEachReference(character, [&](const Component&, const FieldInfo& field, const RefBase& ref) {
            // The missing first letter lets the name match whether it is written with a capital or
            // not. Unset references are left out because `objectOf` needs a target.
            const bool isPatrolPoint = field.name.find("atrol") != std::string::npos && ref.isSet();
            if (isPatrolPoint && !canReach(*footing, objectOf(ref).position())) {
                report(character, fmt::format("cannot reach his patrol point {}", objectOf(ref).name()));
            }
        });
    }

    void checkObjective(const Object& object) {
        const bool isExit =
            object.get<ExtractionPointScript>() && navigation::nearestPoint(object.position(), parkedDistance);
        const bool isToBeTouched = isExit || hasComponent(object, "CollectibleObject") ||
                                   hasComponent(object, "WayPointOScript") ||
                                   (hasComponent(object, "C4EBombScript") && object.nameContains("Bomb"));
        // One entrance with a way to the object is enough. If the scene has no entrance at all,
        // each objective in it is reported.
        const auto leadsThere = [&](Vec3 entrance) { return canReach(entrance, object.position()); };
        if (isToBeTouched && std::ranges::none_of(entrances, leadsThere))
            report(object, "cannot be reached by the player");
    }

    std::set<std::string>& problems;
    // Owns the copy of the scene, which goes when the inspection ends.
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Vec3> entrances;
};

void playAndInspect(const Options& options, const std::string& sceneName, bool isReplay, Findings& findings) {
    std::set<std::string>& problems = findings.problems;
    Driver driver(options);
    try {
        // The clear time is stored ahead of `start`, so that the scene finds it from its first
        // frame.
        if (const auto mission = MissionKeys::ofScene(sceneName); mission && isReplay) {
            keys::missionClearTime.set(100, mission->chapter + mission->mission);
        }
        driver.start(sceneName);
        // Must follow `start`, which brings the mesh. What was written is the same on a replay, so
        // once is enough.
        if (!isReplay) Inspection(sceneName, problems).run();
        driver.wait(secondsPlayed);
    } catch (const std::runtime_error& error) {
        // An error ends this run but not the check: the log is still read below, and `examine`
        // goes on to the replay.
        problems.insert(error.what());
        if (dynamic_cast<const ContentError*>(&error)) findings.verdict = Verdict::badContent;
    }
    // Missing clips, sounds and receivers show here.
    for (const std::string& line : log::errors()) problems.insert(line);
    // Taking the greater keeps `badContent` from being lowered to `flawed`, which relies on the
    // order of the enum.
    if (!problems.empty()) findings.verdict = std::max(findings.verdict, Verdict::flawed);
}

}  // namespace

Findings examine(const Options& options, const std::string& sceneName) {
    Findings findings;
    playAndInspect(options, sceneName, false, findings);
    if (MissionKeys::ofScene(sceneName)) playAndInspect(options, sceneName, true, findings);
    return findings;
}

std::vector<std::string> playableScenes(const Options& options) {
    // Never started; it is made so that the content folders from the options are in use when the
    // names are read.
    const Driver driver(options);
    std::vector<std::string> scenes = content::names("scenes");
    // Names in lower case belong to scenes that are only there to be extended.
    std::erase_if(scenes, [](const std::string& name) { return std::islower(static_cast<unsigned char>(name[0])); });
    if (scenes.empty()) throw ContentError("the content has no scenes");
    return scenes;
}

Verdict check(const Options& options, std::vector<std::string> scenes) {
    if (scenes.empty()) scenes = playableScenes(options);
    Verdict worst = Verdict::sound;
    for (const std::string& scene : scenes) {
        const auto [verdict, problems] = examine(options, scene);
        worst = std::max(worst, verdict);
        std::string line =
            problems.empty() ? "ok " + scene : fmt::format("bad {}: {}", scene, fmt::join(problems, "; "));
        // Error texts can span several lines, but each scene gets exactly one.
        std::ranges::replace(line, '\n', ' ');
        fmt::print("{}\n", line);
        // Shows each result at once even through a pipe, and keeps it if a later scene crashes the
        // process.
        std::fflush(stdout);
    }
    return worst;
}

}  // namespace zel::playtest
