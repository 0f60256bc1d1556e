/*
 * Listens for the next key, button or axis that a player uses and offers it to a handler.
 * startScan stores the one running scan, and each continueScan call counts a frame, checks for
 * cancel or timeout, then offers what candidates finds until the handler accepts.
 */
#include "platform/input/entry_values.h"
#include "platform/input/input_manager.h"

namespace zel {
namespace {

constexpr float leastDeflection = 0.9f;
constexpr int lastScannedCode = 428;

std::vector<ScanResult> candidates(const ScanSettings& settings) {
    // True if adding the kind's bits changes nothing: 101 | 100 stays 101, but 101 | 010 becomes
    // 111.
    const auto wants = [&](ScanKind kind) { return (settings.kinds | kind) == settings.kinds; };
    std::vector<ScanResult> found;
    for (int code = 0; code <= lastScannedCode; ++code) {
        const ScanKind kind = code < firstPadCode ? ScanKind::key : ScanKind::joystickButton;
        const auto key = static_cast<KeyCode>(code);
        if (wants(kind) && input::wasKeyPressed(key)) found.push_back({.kind = kind, .key = key});
    }
    for (int axis = 0; wants(ScanKind::joystickAxis) && axis < input::axesPerPad; ++axis) {
        const float value = input::rawAxis(axis, settings.joystick);
        if (std::abs(value) < leastDeflection) continue;
        // The value keeps its sign, so the handler can tell the two directions apart.
        found.push_back(
            {.kind = ScanKind::joystickAxis, .joystick = settings.joystick, .joystickAxis = axis, .axisValue = value});
    }
    for (int axis = 0; wants(ScanKind::mouseAxis) && axis < 2; ++axis) {
        if (runSystem<Devices>().mouseMoved[axis] != 0)
            found.push_back({.kind = ScanKind::mouseAxis, .mouseAxis = axis});
    }
    return found;
}

}  // namespace

bool InputManager::Scan::offer(const ScanResult& result) const {
    bool accepted = true;  // A handler that faults ends its scan.
    owner->guarded([&] { accepted = accept(result); });
    return accepted;
}

void InputManager::startScan(Component& owner, ScanSettings settings, std::function<bool(const ScanResult&)> accept) {
    ensureDefaults();
    // Replaces a scan that is still running, without calling its handler.
    scan = std::make_shared<Scan>(Scan{owner, std::move(settings), std::move(accept)});
}

// Checked before candidates are offered, so the press that cancels is not itself offered.
bool InputManager::isOver(const Scan& running) {
    const Slot* cancel = find(defaults[0], running.settings.cancelEntry);
    return (cancel && wentDown(cancel->entry, runSystem<Devices>())) ||
           static_cast<float>(running.frames) >= running.settings.timeout * time::framesPerSecond;
}

void InputManager::continueScan() {
    const std::shared_ptr<Scan> running = scan;  // Its handler may start the next one.
    ++running->frames;
    if (isOver(*running)) {
        // Cleared before the empty result goes out, so that a scan started by the handler
        // survives.
        scan.reset();
        running->offer({});
        return;
    }
    for (const ScanResult& candidate : candidates(running->settings)) {
        const bool accepted = running->offer(candidate);
        // The handler has replaced the scan; the remaining candidates belong to the old one, and
        // resetting now would drop the new one.
        if (scan != running) return;
        if (accepted) return scan.reset();
    }
}

}  // namespace zel
