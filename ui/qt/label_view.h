#pragma once
// A text label: word-wrapped text in its font, sized by its role and shrunk when it would not
// fit its rect (the layout fixes sizes; a long name or a wide font must not be cut off).

#include <QString>
#include <QWidget>
#include <string>

#include "ui/qt/render_context.h"

namespace ui::qt {

// Refusal: the line under a field that says why its value is not taken. Heading: a section's
// name in a list of rows (the review), drawn as the panels' section headings are.
enum class TextRole { Body, Caption, Title, Big, Value, Refusal, Heading };

// The size of each role's text in layout units, and whether it is bold.
double roleSize(TextRole role);
bool roleBold(TextRole role);

class LabelView : public QWidget {
  public:
    LabelView(const RenderContext& context, QWidget* parent);
    void setText(const QString& text);
    void setFontName(const std::string& fontName);
    void setRole(TextRole role);
    void setCentered(bool centered);
    // One line only: a text too long ends in an ellipsis instead of wrapping.
    void setSingleLine(bool singleLine);
    // A warning (an overspent budget) draws in the danger colour.
    void setWarning(bool warning);
    // Never drawn, only read out by a screen reader (a roll's summary beside its figures).
    void setSpokenOnly(bool spokenOnly);
    bool spokenOnly() const { return spokenOnly_; }
    void setUnit(double pixelsPerUnit);
    QString text() const { return text_; }
    // The pixel size and text as drawn (the text may end in an ellipsis); measures them now.
    int shownPixelSize();
    QString shownText();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void refont();
    void measure();
    int flags() const;

    const RenderContext& context_;
    QString text_;
    std::string fontName_;
    TextRole role_ = TextRole::Body;
    bool centered_ = false;
    bool singleLine_ = false;
    bool warning_ = false;
    bool spokenOnly_ = false;
    double unit_ = 1;
    // The context's text size the font was made for.
    double textScale_ = 1;
    // What is drawn: 0 (and empty) until measured at the next paint.
    int fittedSize_ = 0;
    QString fittedText_;
};

} // namespace ui::qt
