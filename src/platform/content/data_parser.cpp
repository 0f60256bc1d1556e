/*
 * Turns one YAML document into a tree of `Data`. The library reports events in document order: a
 * scalar, null or alias goes to add() at once, while a list or map waits on the `open` stack until
 * its end event, when close() adds it to its parent. A value added while the stack is empty
 * becomes the document. Errors raised by the library leave here as `ContentError` with file and
 * line.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "platform/content/data_node.h"

namespace zel {

/// Builds `Data` straight from the library's events, which is faster than going through its own tree.
class DataParser final : public YAML::EventHandler {
public:
    explicit DataParser(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    Data document;

private:
    using Node = Data::Node;

    struct Open {
        std::shared_ptr<Node> node;
        YAML::anchor_t anchor;
        // Holds a map's key between two events, since key and value arrive as separate calls.
        // Empty means that the next value is a key.
        std::optional<Data> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        add(Data(make(Node::Shape::nothing, mark)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map registers its anchor in close(), so an alias inside the very container it
        // names finds no entry yet.
        if (!anchors.contains(anchor)) Data(make(Node::Shape::nothing, mark)).fail("an anchor contains its own alias");
        add(anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        const auto node = make(Node::Shape::scalar, mark);
        node->text = text;
        add(Data(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({make(Node::Shape::list, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({make(Node::Shape::map, mark), anchor});
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    std::shared_ptr<Node> make(Node::Shape shape, const YAML::Mark& mark) const {
        // Marks count lines from zero, so the top line, 0, is stored as 1.
        return std::make_shared<Node>(Node{shape, file, mark.line + 1});
    }

    void close() {
        // The finished container must leave the stack before add(), which takes the top of the
        // stack as the parent.
        const Open last = std::move(open.back());
        open.pop_back();
        add(Data(last.node), last.anchor);
    }

    void add(const Data& value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = value;
        if (open.empty()) {
            document = value;
        } else if (Open& parent = open.back(); parent.node->shape == Node::Shape::list) {
            parent.node->items.push_back(value);
        } else if (!parent.key) {
            // For `a: 1` the scalar `a` arrives first and is parked here; `1` then finds a key
            // waiting and completes the entry.
            parent.key = value;
        } else {
            addEntry(*parent.node, *std::exchange(parent.key, std::nullopt), value);
        }
    }

    static void addEntry(Node& map, const Data& key, const Data& value) {
        // To YAML a bare tilde is nothing, but a site's legend may use it as a letter.
        const std::string name = key ? key.text() : "~";
        // Entries stay in written order, so a repeat is found by searching those already added.
        // The error points at the second of the two keys.
        for (const auto& entry : map.entries) {
            if (entry.first == name) key.fail(fmt::format("key '{}' is given twice", name));
        }
        map.entries.emplace_back(name, value);
    }

    // One string shared by the nodes, so that each carries a pointer instead of its own copy of
    // the name.
    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchors;
};

Data Data::parse(std::string_view yaml, std::string fileName) {
    std::istringstream stream{std::string(yaml)};
    DataParser parser(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(parser);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return parser.document;
}

}  // namespace zel
