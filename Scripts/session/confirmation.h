#pragma once
// The app's one question before anything that cannot be undone by a tap: the overlay
// canvasConfirmar, label 0 the question, button 0 Cancel (the easy choice), button 1 the
// confirming choice. Whoever asks hands over what confirming does; Cancel, the Back key and
// leaving the screen do nothing of it. The confirming choice looks like what it does: in the
// danger colour when it cannot be undone, in the accent colour (Cancel then plain) otherwise.

#include <functional>
#include <string>
#include <utility>

#include "ui/tree.h"

class Confirmation {
  public:
    // Danger: deleting, discarding, replacing. Onward: a purchase, going on anyway.
    enum class Look { Danger, Onward };

    explicit Confirmation(ui::Tree& tree) : tree_(tree) {}

    // Finds the overlay; false when the layout lacks it (then nothing is ever asked).
    bool bind();
    // Shows `question` with `choice` on the confirming button; `onConfirm` runs when the player
    // confirms. A question asked while another is open replaces it. False (nothing shown, and
    // nothing will run) without the overlay. `extra`, a hidden group of the overlay's own (a
    // purchase's question beside its price button), is shown in place of label 0 with this
    // question only; its label 0 shows the question too.
    bool ask(const std::string& question, const std::string& choice,
             std::function<void()> onConfirm, ui::Node* extra = nullptr, Look look = Look::Danger);
    // The same, for a choice that can be undone or that only goes on.
    bool askOnward(const std::string& question, const std::string& choice,
                   std::function<void()> onConfirm, ui::Node* extra = nullptr) {
        return ask(question, choice, std::move(onConfirm), extra, Look::Onward);
    }
    // The overlay's two answers (confirmarBorrado, cancelarBorrado): each closes it; confirming
    // runs what was asked, once.
    void confirm();
    void cancel();
    bool asking() const;

  private:
    ui::Tree& tree_;
    ui::Node* panel_ = nullptr;
    std::function<void()> onConfirm_;
    ui::Node* extra_ = nullptr;
    void hideExtra();
    void setStyle(ui::Node& node, const char* style);
};
