/*
 * Registers the values that a command can ask for by name. Each entry takes its words once, when
 * the value is set up, and returns a closure that produces text. Scene objects are looked up by
 * path inside the closure, so every call sees the state of that moment. The closures that capture
 * the driver hold it by reference, so it must outlive them.
 */
#include "platform/settings.h"
#include "playtest/driver.h"
#include "playtest/reflection.h"

namespace zel::playtest {
namespace {

// FNV-1a over the text of objects, transforms and component fields. Order counts: the same roots
// listed differently give another hash, and so does adding a reflected field to a component type.
std::string hashOfScene() {
    std::uint64_t sum = 14695981039346656037u;
    const auto mix = [&](std::string_view text) {
        // A plain char above 127 may be negative and would sign-extend into the upper bits of the
        // sum.
        for (const unsigned char byte : text) sum = (sum ^ byte) * 1099511628211u;
    };
    for (const Ref<Object>& root : scene::roots()) {
        root->visit([&](const Object& object) {
            mix(object.name() + valueText(object.activeSelf()));
            for (const Vec3& part : {object.localPosition(), object.localEulerAngles(), object.localScale()}) {
                mix(valueText(part));
            }
            for (const auto& component : object.components()) {
                for (const FieldInfo& field : component->type().fields) mix(field.ops->text(field.locate(*component)));
            }
        });
    }
    // The letter keeps a hash from ever being compared as a number.
    return fmt::format("h{:016x}", sum);
}

// Looks at roots only, so a matching child adds nothing.
int countActiveRoots(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        scene::roots(), [&](const Ref<Object>& root) { return root->isActive() && root->nameContains(text); }));
}

}  // namespace

void addValues(Commands& table) {
    table.addValue("scene", [](Driver&, Words&) { return [] { return scene::currentName(); }; });
    table.addValue("timescale", [](Driver&, Words&) { return [] { return valueText(time::scale()); }; });
    table.addValue("hash", [](Driver&, Words&) { return hashOfScene; });
    table.addValue("setting", [](Driver&, Words& words) {
        return [key = words.next()] { return settings::has(key) ? settings::text(key) : "none"; };
    });
    table.addValue("active", [](Driver& driver, Words& words) {
        return [&driver, path = words.next()] { return valueText(driver.object(path).isActive()); };
    });
    // The one value that may ask after an object that is not there.
    table.addValue("exists", [](Driver& driver, Words& words) {
        return [&driver, path = words.next()] { return valueText(driver.findObject(path) != nullptr); };
    });
    table.addValue("position", [](Driver& driver, Words& words) {
        const std::string path = words.next();
        // The choices must stay in the order of the vector's components, because the result
        // indexes the position.
        const int axis = words.choice({"x", "y", "z"});
        return [&driver, path, axis] { return valueText(driver.object(path).position()[axis]); };
    });
    table.addValue("distance", [](Driver& driver, Words& words) {
        // Declarators initialise left to right, so the first word is reliably the start; as two
        // arguments of one call their order would be unspecified.
        const std::string from = words.next(), to = words.next();
        return [&driver, from, to] { return valueText(driver.object(from).distanceTo(driver.object(to))); };
    });
    table.addValue("field", [](Driver& driver, Words& words) {
        const std::string path = words.next(), field = words.next();
        return [&driver, path, field] { return fieldOf(driver.object(path), field).text(); };
    });
    table.addValue("static", [](Driver&, Words& words) {
        // Unlike a field, the variable is resolved once at setup, and only its text is read per
        // call.
        return [variable = staticNamed(words.next())] { return variable.text(); };
    });
    table.addValue("count", [](Driver&, Words& words) {
        return [text = words.next()] { return valueText(countActiveRoots(text)); };
    });
    table.addValue("log",
                   [](Driver&, Words& words) { return [text = words.next()] { return valueText(log::count(text)); }; });
}

}  // namespace zel::playtest
