#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace zel {

/// A run of the real game for one test, with `tests/fixtures` laid over the content and a fresh user folder.
/// A fault fails the test; a test that expects one runs its frames with `run().frame()` and calls `forgiveFaults`.
class TestRun : public playtest::Driver {
public:
    explicit TestRun(playtest::Options options = {});
    /// With component types of the test's own.
    explicit TestRun(void (*addTypes)(Registry&), playtest::Options options = {});
    ~TestRun();

    /// Loads a scene written in place and runs its starts, but no frame.
    void load(std::string_view sceneYaml);
    /// Adds an object written in place, such as "{prefab: soldier, at: [0, 0, 5]}", and runs its starts.
    Object& spawn(std::string_view objectYaml);
    /// Plays lines of a playtest script; a line that fails ends the test.
    void script(std::string_view lines);
    /// Runs frames until the condition holds; false if it still does not after so many seconds.
    [[nodiscard]] bool until(float seconds, const std::function<bool()>& condition);
    void forgiveFaults() { areFaultsExpected = true; }

    template <class T>
    T& component(std::string_view path) {
        return *object(path).get<T>();
    }

private:
    bool areFaultsExpected = false;
};

/// The project's `tests` folder.
std::filesystem::path testsFolder();

}  // namespace zel
