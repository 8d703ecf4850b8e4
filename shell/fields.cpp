#include "shell/fields.h"

#include "core/measurement.h"
#include "look/twips.h"
#include "shell/appearance.h"
#include "shell/messages.h"
#include "shell/navigation.h"
#include "text/texts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace tarnovel {

namespace {

// The amber frame of a field whose text was read as less than it says.
class ReadAsMark : public QWidget {
public:
    explicit ReadAsMark(QLineEdit* field)
        : QWidget(field) {
        setObjectName(QStringLiteral("readAs"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(field->rect());
        // Typing is answering the mark: it goes with the first key.
        QObject::connect(field, &QLineEdit::textEdited, this, [this, field] {
            field->setToolTip(QString());
            field->setAccessibleDescription(QString());
            hide();
            deleteLater();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(0xb4, 0x53, 0x09), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

float readField(QLineEdit* field) {
    if (!field)
        return 0.0f;
    const QString text = field->text();
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    const Reading reading = readText(view);
    const float value = toSingle(reading.value);
    auto* mark = field->findChild<ReadAsMark*>(QString(), Qt::FindDirectChildrenOnly);
    // A value beyond the single range is reported as out of range instead.
    if (reading.whole || !std::isfinite(value)) {
        if (mark) {
            field->setToolTip(QString());
            field->setAccessibleDescription(QString());
            delete mark;
        }
        return value;
    }
    static const TextTable texts = TextTable::forScreen(QStringLiteral("common"));
    const QString said =
        withoutJoiners(texts.value(QStringLiteral("readAs")).arg(shown(singleNumber(value))));
    field->setToolTip(said);
    field->setAccessibleDescription(said);
    if (!mark)
        mark = new ReadAsMark(field);
    mark->show();
    return value;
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

// 7 points is still read without effort at 1x; 6 was about 5 pixels tall.
constexpr qreal smallestFigurePoints = 7.0;

// The mark over the right edge of a field whose figure goes on past it: the
// digits fade into the field's background and an ellipsis says there is more.
class ContinuesMark : public QWidget {
    static constexpr int fadeWidth = 6;

public:
    explicit ContinuesMark(QLineEdit* field)
        : QWidget(field) {
        setObjectName(QStringLiteral("continues"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void place() {
        auto* field = static_cast<QLineEdit*>(parentWidget());
        const int ellipsis = field->fontMetrics().horizontalAdvance(QChar(0x2026));
        const int frame = 2;
        setGeometry(field->width() - frame - ellipsis - fadeWidth - 2, frame, ellipsis + fadeWidth + 2,
                    field->height() - 2 * frame);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor base = palette().color(QPalette::Base);
        QLinearGradient g(0, 0, fadeWidth, 0);
        QColor clear = base;
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(1, base);
        p.fillRect(QRect(0, 0, fadeWidth, height()), g);
        p.fillRect(QRect(fadeWidth, 0, width() - fadeWidth, height()), base);
        p.setPen(palette().color(QPalette::Text));
        p.setFont(parentWidget()->font());
        p.drawText(QRect(fadeWidth, 0, width() - fadeWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QString(QChar(0x2026)));
    }
};

ContinuesMark* markOf(QLineEdit* f) {
    return f->findChild<ContinuesMark*>(QString(), Qt::FindDirectChildrenOnly);
}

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
    const QFont normal = typedTextFont(f->parentWidget() ? f->parentWidget()->font() : QApplication::font());
    QFont font = normal;
    const int room = textRoom(f);
    // A reader who asked for larger text keeps the floor in proportion.
    const qreal smallest = smallestFigurePoints * textScale();
    while (QFontMetrics(font).horizontalAdvance(f->text()) > room && font.pointSizeF() > smallest)
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
    // Too wide even at the floor: the leading digits at the normal size, and
    // the whole figure where it can be read in full.
    const bool cut = QFontMetrics(font).horizontalAdvance(f->text()) > room;
    if (cut)
        font = normal;
    f->setFont(font);
    f->setToolTip(cut ? f->text() : QString());
    if (cut || f->property("figureCut").toBool()) {
        const QString described = f->property("resultDescription").toString();
        f->setAccessibleDescription(!cut                  ? described
                                    : described.isEmpty() ? f->text()
                                                          : f->text() + QStringLiteral(" — ") + described);
    }
    f->setProperty("figureCut", cut);
    ContinuesMark* mark = markOf(f);
    if (!mark && cut)
        mark = new ContinuesMark(f);
    if (mark) {
        mark->place();
        mark->setVisible(cut && !f->hasFocus());
    }
    f->setCursorPosition(0);
}

// While the user reads a cut figure in its field the mark steps aside; leaving
// the field shows the start again, with the mark.
class FigureFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* f = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool cut = f->property("figureCut").toBool();
            if (ContinuesMark* mark = markOf(f))
                mark->setVisible(cut && event->type() == QEvent::FocusOut);
            if (event->type() == QEvent::FocusOut && cut)
                f->setCursorPosition(0);
        }
        return false;
    }
};

} // namespace

void keepFiguresReadable(QWidget* root) {
    for (QLineEdit* f : root->findChildren<QLineEdit*>()) {
        if (!f->property("result").toBool())
            continue;
        QObject::connect(f, &QLineEdit::textChanged, f, [f] { fitFigure(f); });
        f->installEventFilter(new FigureFocus(f));
    }
}

bool passesCheck(std::span<const float> values, std::span<QLineEdit* const> fields, QWidget* parent) {
    if (usable(values))
        return true;
    QList<QWidget*> failed;
    for (size_t i = 0; i < values.size() && i < fields.size(); ++i)
        if (!usable(values.subspan(i, 1)))
            failed << fields[i];
    if (!askRetryAfterInputError(parent, failed))
        navigation::endProgram();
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
