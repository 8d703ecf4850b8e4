#include "shell/fields.h"

#include "core/measurement.h"
#include "shell/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarnovel {

float readField(const QLineEdit* field) {
    if (!field)
        return 0.0f;
    const QString text = field->text();
    return readMeasurement(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

QString shown(Number n) {
    const std::string point = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(formatGeneral(n, point));
}

void showFigure(QLineEdit* field, Number n) {
    field->setText(shown(n));
    // Setting the same text again moves the cursor to the end without a change
    // signal, so the start is asked for here as well.
    field->setCursorPosition(0);
}

namespace {

constexpr qreal smallestFigurePoints = 6.0;

// The width the line edit leaves for its text.
int textRoom(const QLineEdit* f) {
    QStyleOptionFrame opt;
    opt.initFrom(f);
    opt.rect = f->rect();
    opt.lineWidth = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, f);
    const QRect contents = f->style()->subElementRect(QStyle::SE_LineEditContents, &opt, f);
    const QMargins m = f->textMargins();
    return contents.width() - m.left() - m.right() - 4; // QLineEdit keeps 2 px each side
}

void fitFigure(QLineEdit* f) {
    QFont font = f->parentWidget() ? f->parentWidget()->font() : QApplication::font();
    const int room = textRoom(f);
    while (QFontMetrics(font).horizontalAdvance(f->text()) > room && font.pointSizeF() > smallestFigurePoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    f->setFont(font);
    const bool cut = QFontMetrics(font).horizontalAdvance(f->text()) > room;
    f->setToolTip(cut ? f->text() : QString());
    f->setCursorPosition(0);
}

} // namespace

void keepFiguresReadable(QWidget* root) {
    for (QLineEdit* f : root->findChildren<QLineEdit*>()) {
        if (f->text().isEmpty())
            continue;
        QObject::connect(f, &QLineEdit::textChanged, f, [f] { fitFigure(f); });
    }
}

bool passesCheck(std::span<const float> values, QWidget* parent) {
    if (usable(values))
        return true;
    askRetryAfterInputError(parent);
    return false;
}

bool allInRange(std::span<const Number> results, QWidget* parent) {
    for (const Number& n : results) {
        if (!inRange(n)) {
            reportOutOfRange(parent);
            return false;
        }
    }
    return true;
}

} // namespace tarnovel
