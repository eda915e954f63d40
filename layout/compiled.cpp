/*
 * Turns a tree of nodes into a flat run of bytes and builds the same nodes back from it. Writer
 * and Reader are mirror images: a field has no label in the bytes, so its place in the order is
 * all that says what it is. compile() writes the magic, the version and the root's children, each
 * node followed by its own subtree. loadCompiled() reads them in that order into a list of its own
 * and hands them to the tree once the last byte has been accounted for.
 */
#include "layout/compiled.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace layout {

namespace {

// "PSLAYOUT" and the version of the bytes that follow. A change to what a node's bytes hold
// changes the version, so bytes of another build are refused rather than misread.
constexpr std::string_view kMagic = "PSLAYOUT";
constexpr unsigned char kVersion = 1;

// A subtree deeper than this is damage: the layout files nest a few levels.
constexpr int kMaxDepth = 256;

// These bits are stored in the bytes, so giving one another value changes the format.
enum Flag : unsigned char { kShown = 1, kOn = 2, kEditable = 4, kMultiline = 8 };

class Writer {
  public:
    void byte(unsigned char b) { out_.push_back(static_cast<char>(b)); }
    // Seven bits go in each byte, lowest first, and the high bit says that more follow. 300
    // becomes 0xAC 0x02, and anything below 128 takes one byte.
    void count(std::uint64_t v) {
        while (v >= 0x80) {
            byte(static_cast<unsigned char>(v | 0x80));
            v >>= 7;
        }
        byte(static_cast<unsigned char>(v));
    }
    // The sign moves to the lowest bit so that small negatives stay short: 3 is written as 6 and
    // -3 as 5. A plain cast would make -3 a huge count of five bytes.
    void whole(int v) {
        const auto u = static_cast<std::uint32_t>(v);
        count((u << 1) ^ (v < 0 ? 0xFFFFFFFFu : 0u));
    }
    // The exact bits are kept, lowest byte first whatever the machine's own order, so a value
    // reads back without rounding.
    void number(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>(bits >> (8 * i)));
    }
    void text(std::string_view s) {
        count(s.size());
        out_.append(s);
    }
    void texts(const std::vector<std::string>& list) {
        count(list.size());
        for (const auto& s : list)
            text(s);
    }
    void binding(const ui::Binding& b) {
        byte(static_cast<unsigned char>(b.target));
        text(b.method);
        // A presence byte keeps a missing argument distinct from an argument of 0.
        byte(b.arg ? 1 : 0);
        if (b.arg) whole(*b.arg);
    }
    // Reader::node must take the fields in exactly this order. Two texts swapped on one side only
    // would still read without an error, but land in each other's fields.
    void node(const ui::Node& n) {
        const ui::NodeTraits& t = n.traits();
        byte(static_cast<unsigned char>(n.kind));
        byte(static_cast<unsigned char>((n.shown ? kShown : 0) | (n.on ? kOn : 0) |
                                        (t.editable ? kEditable : 0) |
                                        (t.multiline ? kMultiline : 0)));
        text(n.name);
        text(n.tag);
        text(n.text);
        text(n.font);
        text(t.style);
        text(t.hint);
        text(t.picture);
        text(t.relay);
        for (double v : {n.scale, n.height, t.rect.x, t.rect.y, t.rect.w, t.rect.h, t.colour.r,
                         t.colour.g, t.colour.b, t.colour.a})
            number(v);
        whole(n.value);
        whole(t.cell);
        texts(t.options);
        texts(t.captions);
        binding(t.binding);
        binding(t.longPress);
        count(n.children.size());
        for (const auto& child : n.children)
            node(*child);
    }
    std::string take() && { return std::move(out_); }

  private:
    std::string out_;
};

// A type of its own lets loadCompiled() turn damage into a result while other exceptions, such as
// running out of memory, pass through.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// pos_ never passes the end of bytes_, which keeps the "bytes left" subtractions from wrapping
// round. The bytes must outlive the reader, but the nodes it makes hold copies of their texts.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    void header() {
        if (bytes_.substr(0, kMagic.size()) != kMagic) fail("not layout data");
        pos_ = kMagic.size();
        if (byte() != kVersion) fail("layout data of another version");
    }
    unsigned char byte() {
        if (pos_ >= bytes_.size()) fail("cut short");
        return static_cast<unsigned char>(bytes_[pos_++]);
    }
    // Ten bytes hold 64 bits, so a tenth byte that still says "more" is refused.
    std::uint64_t count() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const unsigned char b = byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        fail("a count too long");
    }
    // A count of things that each take at least one byte: never more than the bytes left.
    std::size_t countOfItems() {
        const std::uint64_t n = count();
        // Checked before anything is allocated, so a damaged count cannot ask for more items than
        // there are bytes left.
        if (n > bytes_.size() - pos_) fail("a count beyond the data");
        return static_cast<std::size_t>(n);
    }
    int whole() {
        const std::uint64_t u = count();
        if (u > 0xFFFFFFFFu) fail("a whole number out of range");
        const auto z = static_cast<std::uint32_t>(u);
        // Undoes Writer::whole: 5 halves to 2, its low bit makes the mask all ones, and the two
        // give -3.
        return static_cast<int>(static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1u))));
    }
    double number() {
        if (bytes_.size() - pos_ < 8) fail("cut short");
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_++]))
                    << (8 * i);
        return std::bit_cast<double>(bits);
    }
    std::string text() {
        const std::size_t n = countOfItems();
        std::string s(bytes_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> list(countOfItems());
        for (auto& s : list)
            s = text();
        return list;
    }
    ui::Binding binding() {
        ui::Binding b;
        const unsigned char target = byte();
        if (target > static_cast<unsigned char>(ui::Binding::Target::Relay))
            fail("an unknown binding target");
        b.target = static_cast<ui::Binding::Target>(target);
        b.method = text();
        const unsigned char hasArg = byte();
        if (hasArg > 1) fail("a damaged binding");
        if (hasArg) b.arg = whole();
        return b;
    }
    std::unique_ptr<ui::Node> node(int depth) {
        // The top nodes are at depth 0. The limit bounds the recursion, which damaged bytes could
        // otherwise drive until the stack ran out.
        if (depth > kMaxDepth) fail("nodes nested too deep");
        auto n = std::make_unique<ui::Node>();
        const unsigned char kind = byte();
        // Kinds are stored by their number, so one placed after Container would be refused here
        // until this bound moves.
        if (kind > static_cast<unsigned char>(ui::Kind::Container)) fail("an unknown kind");
        n->kind = static_cast<ui::Kind>(kind);
        const unsigned char flags = byte();
        if (flags & ~(kShown | kOn | kEditable | kMultiline)) fail("unknown flags");
        ui::NodeTraits& t = n->ownTraits();
        n->shown = flags & kShown;
        n->on = flags & kOn;
        t.editable = flags & kEditable;
        t.multiline = flags & kMultiline;
        n->name = text();
        n->tag = text();
        n->text = text();
        n->font = text();
        t.style = text();
        t.hint = text();
        t.picture = text();
        t.relay = text();
        n->scale = number();
        n->height = number();
        // Braces evaluate their items left to right, so the four reads come in the order written.
        // Parentheses would not promise that.
        t.rect = ui::Rect{number(), number(), number(), number()};
        t.colour = ui::Colour{number(), number(), number(), number()};
        n->value = whole();
        t.cell = whole();
        t.options = texts();
        t.captions = texts();
        t.binding = binding();
        t.longPress = binding();
        const std::size_t children = countOfItems();
        n->children.reserve(children);
        for (std::size_t i = 0; i < children; ++i) {
            auto child = node(depth + 1);
            // The node lives on the heap and only its owning pointer moves, so this address stays
            // good after the return.
            child->parent = n.get();
            n->children.push_back(std::move(child));
        }
        return n;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }
    // pos_ is the next unread byte, so a bad single byte is reported one past its own offset.
    [[noreturn]] void fail(const std::string& why) const {
        throw Damaged(why + " at byte " + std::to_string(pos_));
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::string compile(const ui::Tree& tree) {
    Writer w;
    for (char c : kMagic)
        w.byte(static_cast<unsigned char>(c));
    w.byte(kVersion);
    // The root itself is not written, only its children.
    w.count(tree.root().children.size());
    for (const auto& node : tree.root().children)
        w.node(*node);
    return std::move(w).take();
}

LoadResult loadCompiled(ui::Tree& tree, std::string_view bytes) {
    std::vector<std::unique_ptr<ui::Node>> nodes;
    try {
        Reader r(bytes);
        r.header();
        nodes.resize(r.countOfItems());
        for (auto& node : nodes)
            node = r.node(0);
        // Leftover bytes mean the counts and the data disagree, even though each node read well.
        if (!r.atEnd()) r.fail("bytes after the last node");
    } catch (const Damaged& e) {
        return {false, std::string("the compiled layout is damaged: ") + e.what()};
    }
    // The tree is first touched here, after the last check that can refuse the bytes.
    for (auto& node : nodes)
        tree.addChild(tree.root(), std::move(node));
    return {};
}

} // namespace layout
