#pragma once
// What every subsystem of the controller shares, and nothing more: the widget tree, the platform
// services, the one table of handlers by name, the open character (the one on the sheet, or the
// one the wizard is making) as one record with its name, and the two overlays any subsystem
// speaks to the player through.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/session/confirmation.h"
#include "Scripts/session/messages.h"
#include "storage/character_file.h"
#include "ui/messages.h"
#include "ui/platform.h"
#include "ui/tree.h"

struct Session {
    Session(ui::Tree& t, ui::Platform& p) : tree(t), platform(p), messages(t), confirmation(t) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ui::Tree& tree;
    ui::Platform& platform;
    ui::HandlerTable handlers;
    storage::CharacterFile character;
    // The character's name, also the stem of its file; empty while none is in hand.
    std::string nombreArchivo;
    // The message panel and the question before what cannot be undone, which every subsystem
    // may use.
    Messages messages;
    Confirmation confirmation;

    bool characterInHand() const { return !nombreArchivo.empty(); }

    // Shows or hides a panel the layout may lack.
    void show(ui::Node* panel, bool shown) {
        if (panel) tree.setShown(*panel, shown);
    }
    // Hides a panel the layout may lack; true when it was shown. A screen's own question is
    // confirmed through this, so that a confirming call with no question shown does nothing.
    bool hideShown(ui::Node* panel) {
        if (!panel || !panel->shown) return false;
        tree.setShown(*panel, false);
        return true;
    }

    // Binds a field to the layout's object of that name, noting the name when it is missing.
    void bind(ui::Node*& field, const char* name, std::vector<std::string>& missing) {
        field = tree.find(name);
        if (!field) missing.emplace_back(name);
    }

    // A file of the data directory.
    std::filesystem::path dataFile(const std::string& name) const {
        return platform.dataDirectory / name;
    }
    // The file of a character: the name and ".data" in the data directory. Nothing for a name
    // that is not one plain file name of a character (storage/character_name.h), so a
    // hand-edited roster can never make the app touch a file outside its directory, nor the
    // roster or the settings.
    std::optional<std::filesystem::path> characterFile(const std::string& name) const;
};

// The parts of the session every subsystem works with, named once for all of them: a subsystem
// derives from this privately and reaches them as its own members.
// A subsystem holds references into the one session and registers handlers that point at
// itself, so no subsystem is ever copied: deleting the copy here says so for all of them.
struct SessionParts {
    explicit SessionParts(Session& session)
        : session_(session), tree_(session.tree), platform_(session.platform),
          character_(session.character) {}
    SessionParts(const SessionParts&) = delete;
    SessionParts& operator=(const SessionParts&) = delete;

    Session& session_;
    ui::Tree& tree_;
    ui::Platform& platform_;
    storage::CharacterFile& character_;
};
