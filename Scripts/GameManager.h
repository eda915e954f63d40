#pragma once
// The controller's owner: it builds the four subsystems on one session, binds them to the
// layout, and hands the platform the one table of handlers that layout bindings, relay
// components and scripted runs deliver through. It keeps nothing else: each subsystem owns its
// state and registers its own handlers, under the names the layout and the relays use.
//
//   shell  (Scripts/shell/)    start-up, roster, settings, messages, import, export, backups
//   sheet  (Scripts/sheet/)    the open character's panels, attributes, monitors, dice, history
//   lists  (Scripts/lists/)    the ten item lists, their editors and relays
//   wizard (Scripts/creation/) every creation step and budget
//   and printing (Scripts/printing/), the character or the whole roster as a PDF, and the
//   ledger (Scripts/ledger/), the karma and cash earned and spent after creation
//
// What one asks of another goes through the narrow interfaces of Scripts/session/services.h.

#include <string>
#include <vector>

#include "Scripts/creation/wizard.h"
#include "Scripts/ledger/ledger.h"
#include "Scripts/lists/lists.h"
#include "Scripts/printing/printing.h"
#include "Scripts/session/session.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/shell.h"
#include "ui/messages.h"
#include "ui/platform.h"
#include "ui/tree.h"

class GameManager {
  public:
    GameManager(ui::Tree& tree, ui::Platform& platform);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Binds every subsystem to the layout. Returns the names the layout lacks; the controller
    // may only start when none is missing.
    std::vector<std::string> bindLayout();
    // The start-up handler, called once by the platform when the interface is built.
    void start();
    // Saves the open character when one is shown on the sheet; called when the app quits or
    // goes to the background, so no change is lost.
    void guardarAntesDeSalir() {
        sheet_.guardarAntesDeSalir();
        wizard_.keepDraft();
    }

    const ui::HandlerTable& handlers() const { return session_.handlers; }
    ui::Tree& tree() { return session_.tree; }
    // What the subsystems share: the open character and its name among it.
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    Shell& shell() { return shell_; }
    Sheet& sheet() { return sheet_; }
    ItemLists& lists() { return lists_; }
    Wizard& wizard() { return wizard_; }
    Printing& printing() { return printing_; }
    Ledger& ledger() { return ledger_; }

  private:
    // The session first. A subsystem is made after every subsystem it holds as an interface
    // (its services must exist to be taken as one); one it holds as itself is only kept, never
    // used, while they are made.
    Session session_;
    // Before the sheet and the item lists, which tell it what changes.
    Ledger ledger_;
    Shell shell_;
    Sheet sheet_;
    Wizard wizard_;
    ItemLists lists_;
    // A capability over the four: the character or the roster as a PDF.
    Printing printing_;
};
