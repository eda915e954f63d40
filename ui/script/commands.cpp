/*
 * Runs one scripted line against the app and reports whether it passed, failed a check or could
 * not run. runCommand wraps the words in a Line, a cursor that the function chosen by the command
 * word goes on reading. That function takes its operands in order and asks for the end of the line
 * before it acts, so a line with missing or surplus words presses, types or queues nothing. A bad
 * operand is remembered inside the Line and fetched with cannotRun(), while a check that does not
 * hold gives expected and actual values through failed().
 */
#include "ui/script/commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "ui/user_input.h"

namespace script {

namespace {

// For a line that could not be carried out, as opposed to failed(), where the line ran and the app
// showed something else. The run ends with a different status for each.
Outcome cannot(std::string why) {
    return {kCannotRun, std::move(why)};
}
// Both values go into the message as they are, so callers quote texts and format numbers first.
Outcome failed(const std::string& expected, const std::string& got) {
    return {kCheckFailed, "expected " + expected + ", got " + got};
}
Outcome passed() {
    return {};
}

// A line feed shows as \n, so a text of two lines still fits in a message of one line.
std::string quote(const std::string& text) {
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "\"" + std::string at -O3.
    std::string out = "\"";
    out += escapeForPrint(text);
    out += '"';
    return out;
}

// Six significant digits, for display only: 1.0 becomes 1 and 0.1234567 becomes 0.123457. Checks
// compare the doubles themselves, not these texts.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string colourText(const ui::Colour& c) {
    return number(c.r) + " " + number(c.g) + " " + number(c.b) + " " + number(c.a);
}

// The kinds a script may name in `KIND K`.
std::optional<ui::Kind> widgetKind(const std::string& word) {
    // Matching is exact, so "Button" with a capital is unknown. ui::Kind::Group has no word here,
    // so a script cannot ask for a group by kind.
    static const std::pair<const char*, ui::Kind> kinds[] = {
        {"label", ui::Kind::Label},       {"input", ui::Kind::Input},
        {"dropdown", ui::Kind::Dropdown}, {"toggle", ui::Kind::Toggle},
        {"button", ui::Kind::Button},     {"image", ui::Kind::Image},
    };
    for (const auto& [name, kind] : kinds)
        if (word == name) return kind;
    return std::nullopt;
}

// Reads the words of one line in order, remembering the first reason the line cannot run.
class Line {
  public:
    // Keeps references only: the words and the host must outlive the Line.
    Line(const std::vector<Word>& words, Host& host) : words_(words), host_(host) {}

    bool more() const { return pos_ < words_.size(); }
    std::size_t left() const { return words_.size() - pos_; }
    // The only method that moves the cursor. At the end of the line it returns null and stays put,
    // so pos_ never passes words_.size().
    const Word* next() { return pos_ < words_.size() ? &words_[pos_++] : nullptr; }

    // Accepts a quoted word as well as a bare one, which lets a script name an object whose name
    // contains blanks.
    std::optional<std::string> word(const char* what) {
        const Word* w = next();
        if (!w) return missing(what);
        return w->text;
    }
    // Insists on the quotes, so that a forgotten pair is reported instead of a bare word being
    // taken for the text.
    std::optional<std::string> text(const char* what) {
        const Word* w = next();
        if (!w) return missing(what);
        if (!w->quoted) return fail(std::string(what) + " must be a text in double quotes");
        return w->text;
    }
    std::optional<int> integer(const char* what) {
        const Word* w = next();
        if (!w) return missing(what);
        auto n = parseInt(w->text);
        // The quotes count as part of the operand: 5 is a number, "5" is a text and is refused
        // even though its characters would parse.
        if (!n || w->quoted) return fail(std::string(what) + " must be a whole number");
        return n;
    }
    std::optional<double> decimal(const char* what) {
        const Word* w = next();
        if (!w) return missing(what);
        auto n = parseDecimal(w->text);
        if (!n || w->quoted) return fail(std::string(what) + " must be a number");
        return n;
    }
    // The lookup may itself make list entries that were deferred until now. When several nodes
    // share the name, Tree::find prefers the first one on screen.
    ui::Node* target() {
        auto name = word("a target");
        if (!name) return nullptr;
        ui::Node* node = host_.tree.find(*name);
        if (!node) fail("no object named " + *name);
        return node;
    }
    // KIND K inside target; the kind must be `expected` when given.
    ui::Node* widget(ui::Node& within, std::optional<ui::Kind> expected = std::nullopt) {
        auto kindWord = word("a widget kind");
        if (!kindWord) return nullptr;
        auto kind = widgetKind(*kindWord);
        if (!kind) {
            fail("unknown widget kind " + *kindWord);
            return nullptr;
        }
        // Tested before the position is read, so a wrong kind is the reason given even when the
        // position is missing too.
        if (expected && *kind != *expected) {
            fail("expected " + std::string(ui::kindName(*expected)) + ", not " + *kindWord);
            return nullptr;
        }
        auto k = integer("a widget position");
        if (!k) return nullptr;
        // Positions count from 0 in pre-order and include `within` itself when its kind matches:
        // `button 1` is the second button met. A negative position finds nothing and is reported
        // like one past the last widget.
        ui::Node* node = ui::Tree::widget(within, *kind, *k);
        if (!node)
            fail("no " + *kindWord + " " + std::to_string(*k) + " in " +
                 (within.name.empty() ? std::string("the target") : within.name));
        return node;
    }
    // Call this after the last operand: it records the first surplus word as the reason, so the
    // caller can go straight to cannotRun().
    bool end() {
        if (!more()) return true;
        fail("unexpected " + quote(words_[pos_].text));
        return false;
    }

    // The first reason wins. Callers may read several operands before testing them, and the later
    // "missing ..." failures must not hide the one that came first. Returning nullopt lets every
    // optional reader write `return fail(...)`.
    std::nullopt_t fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return std::nullopt;
    }
    // The general wording is used only when no reader recorded a reason.
    Outcome cannotRun() const { return cannot(error_.empty() ? "malformed line" : error_); }

  private:
    std::nullopt_t missing(const char* what) { return fail(std::string("missing ") + what); }
    const std::vector<Word>& words_;
    Host& host_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Lines of a file as a text reader counts them: "\n", "\r\n" and a lone "\r" end a line, a last
// line without its line feed counts, an empty file has none.
std::optional<std::vector<std::string>> fileLines(const Host& host, const std::string& name) {
    // Binary mode keeps the line ends as stored, since the loop below tells them apart itself. An
    // absolute name replaces the data directory, as operator/ does for paths.
    std::ifstream in(host.platform.dataDirectory / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    // An empty file inserts nothing and sets failbit on `all`, but str() still gives an empty text
    // and so no lines.
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            current += c;
            continue;
        }
        // Takes the pair as one line end. Without the skip, "a\r\nb" would count as three lines,
        // with an empty one in the middle.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        // A moved-from string has an unspecified value, so it is emptied before the next line is
        // collected.
        current.clear();
    }
    // "a\nb" gives two lines and "a\n" gives one, because nothing is left after its line feed.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

Outcome call(Line& line, Host& host) {
    auto handler = line.word("a handler");
    if (!handler) return line.cannotRun();
    ui::Argument arg;
    if (const Word* w = line.next()) {
        // The way the argument is written picks its type: 5 is passed as an int, while "5" and a
        // bare word are passed as text. With no word at all, arg stays default-constructed.
        auto n = w->quoted ? std::nullopt : parseInt(w->text);
        if (n)
            arg = *n;
        else
            arg = w->text;
    }
    if (!line.end()) return line.cannotRun();
    // The handler runs inside this call. Only an unknown name or an unsuitable argument stops the
    // script here; what the handler did has to be checked by later `expect` lines.
    switch (host.dispatcher.call(*handler, arg)) {
    case ui::DeliverResult::Done:
        return passed();
    case ui::DeliverResult::UnknownMethod:
        return cannot("unknown handler " + *handler);
    case ui::DeliverResult::BadArgument:
        return cannot("handler " + *handler + " cannot take that argument");
    }
    return passed();
}

Outcome relay(Line& line, Host& host) {
    ui::Node* target = line.target();
    if (!target) return line.cannotRun();
    auto method = line.word("a relay handler");
    if (!method || !line.end()) return line.cannotRun();
    // The node that carries the relay is looked up from the target, so the two failures below name
    // different things: the first the target, the second the carrier's relay.
    ui::Node* carrier = ui::relayCarrier(*target);
    if (!carrier) return cannot(target->name + " carries no relay component");
    if (!host.dispatcher.relay(*carrier, *method))
        return cannot("relay " + carrier->traits().relay + " has no handler " + *method);
    return passed();
}

// Expects one of the five command words that runCommand sends here. The last branch does not test
// for "switch", so a new command routed here needs its own branch before it.
Outcome action(const std::string& command, Line& line, Host& host) {
    ui::Node* target = line.target();
    if (!target) return line.cannotRun();
    if (command == "press") {
        // The kind is still written out in the script, as in `press Menu button 0`, and any kind
        // other than button is refused.
        ui::Node* button = line.widget(*target, ui::Kind::Button);
        if (!button || !line.end()) return line.cannotRun();
        ui::input::press(host.dispatcher, *button);
    } else if (command == "type") {
        ui::Node* input = line.widget(*target, ui::Kind::Input);
        if (!input) return line.cannotRun();
        // The text must be quoted even when it is a number: `type Form input 0 "42"`.
        auto text = line.text("the text to type");
        if (!text || !line.end()) return line.cannotRun();
        if (!ui::input::type(host.tree, *input, *text))
            return cannot("the input field is read-only");
    } else if (command == "submit") {
        ui::Node* input = line.widget(*target, ui::Kind::Input);
        if (!input || !line.end()) return line.cannotRun();
        ui::input::submit(host.dispatcher, *input);
    } else if (command == "choose") {
        ui::Node* dropdown = line.widget(*target, ui::Kind::Dropdown);
        if (!dropdown) return line.cannotRun();
        auto n = line.integer("an option number");
        if (!n || !line.end()) return line.cannotRun();
        // The option is tried only once the whole line has been read; a false result means it was
        // not there to choose.
        if (!ui::input::choose(host.tree, host.dispatcher, *dropdown, *n))
            return cannot("the dropdown has no option " + std::to_string(*n));
    } else { // switch
        ui::Node* toggle = line.widget(*target, ui::Kind::Toggle);
        if (!toggle) return line.cannotRun();
        auto state = line.word("on or off");
        if (!state || !line.end()) return line.cannotRun();
        // Needed before the comparison in the call below, which would treat any misspelt word as
        // off.
        if (*state != "on" && *state != "off") return cannot("a toggle is switched on or off");
        ui::input::switchToggle(host.tree, host.dispatcher, *toggle, *state == "on");
    }
    return passed();
}

Outcome key(Line& line, Host& host) {
    auto which = line.word("a key");
    if (!which || !line.end()) return line.cannotRun();
    if (*which != "back") return cannot("unknown key " + *which + " (the key is back)");
    if (host.back)
        host.back();
    else
        ui::input::back(host.dispatcher);
    return passed();
}

Outcome dice(Line& line, Host& host) {
    std::vector<int> values;
    // All values are collected before any is queued, so `dice 3 x` leaves the queue as it was
    // instead of adding the 3.
    while (line.more()) {
        auto n = line.integer("a die value");
        if (!n) return line.cannotRun();
        values.push_back(*n);
    }
    host.platform.random.queue(values);
    return passed();
}

// A relative path is taken from the directory the run was started in, as a shell would.
Outcome pick(Line& line, Host& host) {
    auto path = line.text("the path");
    if (!path || !line.end()) return line.cannotRun();
    if (path->empty()) return cannot("the path is empty");
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing out of the run. The
    // path does not have to exist for this to succeed.
    std::filesystem::path absolute = std::filesystem::absolute(*path, ec);
    if (ec) return cannot("cannot make " + quote(*path) + " absolute: " + ec.message());
    // Only queues the path; no dialog is opened by this line.
    host.platform.scriptedFileDialogs.queue(std::move(absolute));
    return passed();
}

Outcome wait(Line& line, Host& host) {
    auto seconds = line.decimal("seconds");
    if (!seconds || !line.end()) return line.cannotRun();
    // parseDecimal lets no infinity or NaN through. That matters here, because a NaN would slip
    // past both this comparison and the upper limit.
    if (*seconds < 0) return cannot("time cannot go backwards");
    // A repeating task runs once per period of the wait: an absurd wait would never end.
    constexpr double kLongestWait = 24 * 60 * 60;
    // Exactly 86400 is still accepted. The limit holds for each line, so a longer stretch can be
    // made of several waits.
    if (*seconds > kLongestWait) return cannot("a wait is at most 86400 seconds (one day) a line");
    // Tasks that fall due run before this returns, so the next line already sees their effects.
    host.platform.scheduler.advance(*seconds);
    return passed();
}

Outcome expectFile(Line& line, Host& host) {
    auto name = line.word("a file name");
    auto what = line.word("lines, line or missing");
    // Both words are read before this test. If both are missing, the message is still about the
    // file name, because Line keeps the first reason.
    if (!name || !what) return line.cannotRun();
    // Read afresh for each check, so it sees what the app has written up to now. A file that
    // cannot be opened gives nullopt and counts as missing below.
    const auto lines = fileLines(host, *name);
    if (*what == "missing") {
        if (!line.end()) return line.cannotRun();
        return lines ? failed("file " + *name + " missing", "it exists") : passed();
    }
    if (*what == "lines") {
        auto n = line.integer("a line count");
        if (!n || !line.end()) return line.cannotRun();
        if (!lines) return failed(std::to_string(*n) + " lines", "no file " + *name);
        // Widened to a signed type so that a negative count simply fails to match; compared as
        // unsigned, it would turn into a huge number.
        if (static_cast<long long>(lines->size()) != *n)
            return failed(std::to_string(*n) + " lines", std::to_string(lines->size()));
        return passed();
    }
    if (*what == "line") {
        auto l = line.integer("a line number");
        if (!l) return line.cannotRun();
        auto text = line.text("the line's text");
        if (!text || !line.end()) return line.cannotRun();
        if (!lines) return failed(quote(*text), "no file " + *name);
        // The test for less than 1 comes first, so the cast never meets a negative number. A line
        // outside the file is a failed check, not a line that cannot run.
        if (*l < 1 || static_cast<std::size_t>(*l) > lines->size())
            return failed(quote(*text), "no line " + std::to_string(*l));
        const std::string& got = (*lines)[static_cast<std::size_t>(*l - 1)];
        return got == *text ? passed() : failed(quote(*text), quote(got));
    }
    return cannot("expect file takes lines, line or missing");
}

// Receives the cursor just after the widget's position; which words may follow depends on the
// widget's kind.
Outcome expectWidget(Line& line, ui::Node& widget) {
    const std::string what = std::string(ui::kindName(widget.kind));
    if (widget.kind == ui::Kind::Label || widget.kind == ui::Kind::Input) {
        const Word* w = line.next();
        if (!w) return cannot("missing what to check");
        // The quotes decide between contents and keyword: `"font"` compares the widget's text with
        // the word font, while a bare font goes on to read a font name.
        if (w->quoted) {
            if (!line.end()) return line.cannotRun();
            return widget.text == w->text ? passed() : failed(quote(w->text), quote(widget.text));
        }
        if (widget.kind == ui::Kind::Input && (w->text == "editable" || w->text == "readonly")) {
            if (!line.end()) return line.cannotRun();
            const bool wanted = w->text == "editable";
            return widget.traits().editable == wanted
                       ? passed()
                       : failed(w->text, widget.traits().editable ? "editable" : "readonly");
        }
        if (widget.kind == ui::Kind::Label && w->text == "font") {
            auto font = line.word("a font name");
            if (!font || !line.end()) return line.cannotRun();
            return widget.font == *font ? passed() : failed(*font, widget.font);
        }
        // Also reached by a keyword that belongs to the other kind, such as font on an input or
        // editable on a label.
        return cannot("cannot check " + w->text + " of a " + what);
    }
    if (widget.kind == ui::Kind::Dropdown) {
        const Word* w = line.next();
        if (!w) return cannot("missing what to check");
        if (w->text == "options" && !w->quoted) {
            auto text = line.text("the options");
            if (!text || !line.end()) return line.cannotRun();
            std::string joined;
            // The bar goes before each option except the first: A and B become "A|B", and an empty
            // list becomes "".
            for (std::size_t i = 0; i < widget.traits().options.size(); ++i)
                joined += (i ? "|" : "") + widget.traits().options[i];
            return joined == *text ? passed() : failed(quote(*text), quote(joined));
        }
        auto n = w->quoted ? std::nullopt : parseInt(w->text);
        // One message serves for a word that is not a number, a quoted number and surplus words
        // after a good one.
        if (!n || !line.end()) return cannot("a dropdown is checked by a value or its options");
        return widget.value == *n ? passed()
                                  : failed(std::to_string(*n), std::to_string(widget.value));
    }
    if (widget.kind == ui::Kind::Toggle) {
        auto state = line.word("on or off");
        if (!state || !line.end()) return line.cannotRun();
        if (*state != "on" && *state != "off") return cannot("a toggle is on or off");
        return widget.on == (*state == "on") ? passed() : failed(*state, widget.on ? "on" : "off");
    }
    // Images and buttons.
    auto what2 = line.word("colour or picture");
    if (!what2) return line.cannotRun();
    if (*what2 == "colour") {
        ui::Colour c;
        // Takes the four components in the order red, green, blue, alpha, the same order
        // colourText prints. All four are required, alpha included.
        for (double* part : {&c.r, &c.g, &c.b, &c.a}) {
            auto v = line.decimal("a colour component");
            if (!v) return line.cannotRun();
            *part = *v;
        }
        if (!line.end()) return line.cannotRun();
        return ui::sameColour(c, widget.traits().colour)
                   ? passed()
                   : failed(colourText(c), colourText(widget.traits().colour));
    }
    if (*what2 == "picture") {
        auto name = line.word("a picture name");
        if (!name || !line.end()) return line.cannotRun();
        // The actual name is quoted so that an empty one shows as "" in the message instead of as
        // nothing.
        return widget.traits().picture == *name ? passed()
                                                : failed(*name, quote(widget.traits().picture));
    }
    return cannot("cannot check " + *what2 + " of a " + what);
}

Outcome expect(Line& line, Host& host) {
    auto first = line.word("what to check");
    if (!first) return line.cannotRun();
    // `file` and `log` are taken before any object is looked up, so an object with one of these
    // names cannot be checked here, not even in quotes.
    if (*first == "file") return expectFile(line, host);
    if (*first == "log") {
        auto text = line.text("the log line");
        // n stays empty when either operand is bad, so the single test below covers both.
        auto n = text ? line.integer("a count") : std::nullopt;
        if (!n || !line.end()) return line.cannotRun();
        const int got = host.platform.log.count(*text);
        return got == *n ? passed() : failed(std::to_string(*n) + " lines", std::to_string(got));
    }
    auto what = line.word("what to check");
    if (!what) return line.cannotRun();
    // Uses the tree directly instead of line.target(), because finding nothing is a valid answer
    // for exists and missing. The other checks need the object and are stopped further down.
    ui::Node* target = host.tree.find(*first);
    if (*what == "exists" || *what == "missing") {
        if (!line.end()) return line.cannotRun();
        const bool wanted = *what == "exists";
        if ((target != nullptr) == wanted) return passed();
        return failed(*first + " " + *what, wanted ? "missing" : "exists");
    }
    if (!target) return cannot("no object named " + *first);
    if (*what == "shown" || *what == "hidden") {
        if (!line.end()) return line.cannotRun();
        const bool wanted = *what == "shown";
        // Looks at the node's own flag only. A node marked shown inside a hidden parent passes as
        // shown, although it is not on screen.
        return target->shown == wanted ? passed()
                                       : failed(*what, target->shown ? "shown" : "hidden");
    }
    if (*what == "count") {
        auto kindWord = line.word("a widget kind");
        if (!kindWord) return line.cannotRun();
        auto kind = widgetKind(*kindWord);
        if (!kind) return cannot("unknown widget kind " + *kindWord);
        auto n = line.integer("a count");
        if (!n || !line.end()) return line.cannotRun();
        // Counts the whole subtree, the target itself included if its kind matches, and makes
        // deferred list entries first.
        const int got = ui::Tree::count(*target, *kind);
        return got == *n ? passed() : failed(std::to_string(*n), std::to_string(got));
    }
    if (*what == "height") {
        auto n = line.decimal("a height");
        if (!n || !line.end()) return line.cannotRun();
        // An exact comparison: the script must give a number that parses to the same double.
        return target->height == *n ? passed() : failed(number(*n), number(target->height));
    }
    if (*what == "cell") {
        auto n = line.integer("a cell side");
        if (!n || !line.end()) return line.cannotRun();
        return target->traits().cell == *n
                   ? passed()
                   : failed(std::to_string(*n), std::to_string(target->traits().cell));
    }
    // Tried after the fixed check words, so adding a widget kind with one of those names would
    // leave it unreachable here.
    if (auto kind = widgetKind(*what)) {
        auto k = line.integer("a widget position");
        if (!k) return line.cannotRun();
        ui::Node* widget = ui::Tree::widget(*target, *kind, *k);
        // A widget that is not there means the line cannot run. To check for absence, a script
        // uses count with 0.
        if (!widget) return cannot("no " + *what + " " + std::to_string(*k) + " in " + *first);
        return expectWidget(line, *widget);
    }
    return cannot("unknown check " + *what);
}

Outcome print(Line& line, std::ostream& out) {
    ui::Node* target = line.target();
    if (!target) return line.cannotRun();
    auto what = line.word("a widget kind or count");
    if (!what) return line.cannotRun();
    if (*what == "count") {
        auto kindWord = line.word("a widget kind");
        if (!kindWord || !line.end()) return line.cannotRun();
        auto kind = widgetKind(*kindWord);
        if (!kind) return cannot("unknown widget kind " + *kindWord);
        out << ui::Tree::count(*target, *kind) << "\n";
        return passed();
    }
    auto kind = widgetKind(*what);
    if (!kind) return cannot("unknown widget kind " + *what);
    auto k = line.integer("a widget position");
    if (!k || !line.end()) return line.cannotRun();
    ui::Node* widget = ui::Tree::widget(*target, *kind, *k);
    if (!widget) return cannot("no " + *what + " " + std::to_string(*k) + " in " + target->name);
    // Each kind prints the value a script is most likely to compare; images and buttons fall to
    // the default and print their colour.
    switch (*kind) {
    case ui::Kind::Label:
    case ui::Kind::Input:
        out << escapeForPrint(widget->text) << "\n";
        break;
    case ui::Kind::Dropdown:
        out << widget->value << "\n";
        break;
    case ui::Kind::Toggle:
        out << (widget->on ? "on" : "off") << "\n";
        break;
    default:
        out << colourText(widget->traits().colour) << "\n";
        break;
    }
    // Sends the value out before the next line runs, so it is not held back behind failures
    // written to the other stream.
    out.flush();
    return passed();
}

Outcome shot(Line& line, Host& host) {
    auto file = line.word("a file name");
    if (!file || !line.end()) return line.cannotRun();
    // Tested after the operands, so a malformed line is reported as such even in a run without a
    // window.
    if (!host.shot) return cannot("shot needs the window (run without --headless)");
    const std::string error = host.shot(*file);
    return error.empty() ? passed() : cannot(error);
}

} // namespace

// The words need to live only for this call, since the Line that refers to them ends with it.
// Command words are matched exactly, in lower case.
Outcome runCommand(const std::vector<Word>& words, Host& host, std::ostream& out) {
    Line line(words, host);
    auto command = line.word("a command");
    if (!command) return line.cannotRun();
    if (*command == "call") return call(line, host);
    if (*command == "relay") return relay(line, host);
    // These five share the form command, target, widget kind, position, so one function handles
    // them.
    if (*command == "press" || *command == "type" || *command == "submit" || *command == "choose" ||
        *command == "switch")
        return action(*command, line, host);
    if (*command == "key") return key(line, host);
    if (*command == "dice") return dice(line, host);
    if (*command == "wait") return wait(line, host);
    if (*command == "pick") return pick(line, host);
    if (*command == "expect") return expect(line, host);
    if (*command == "print") return print(line, out);
    if (*command == "shot") return shot(line, host);
    return cannot("unknown command " + *command);
}

} // namespace script
