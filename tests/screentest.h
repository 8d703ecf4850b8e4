#pragma once

// Helpers shared by the window tests: open screens through the registry,
// type, choose, press, and answer the boxes a press raises.
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace screentest {

// Call once from initTestCase().
inline void setUp() {
    tarnovel::setUpAppearance();
    if (!tarnovel::ScreenRegistry::instance().contains(QStringLiteral("home")))
        tarnovel::registerForms();
}

inline tarnovel::Screen* open(const QString& form) {
    tarnovel::Screen* s = tarnovel::ScreenRegistry::instance().obtain(form);
    if (s)
        s->show();
    return s;
}

// Closes every window and lets the deferred deletions run.
inline void closeAll() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

inline QLineEdit* field(tarnovel::Screen* s, const QString& name) {
    return s->control<QLineEdit>(name);
}

inline void type(tarnovel::Screen* s, const QString& name, const QString& text) {
    QLineEdit* f = field(s, name);
    QVERIFY2(f, qPrintable("no field " + name));
    f->setText(text);
}

inline QString text(tarnovel::Screen* s, const QString& name) {
    QLineEdit* f = field(s, name);
    return f ? f->text() : QStringLiteral("<no field %1>").arg(name);
}

inline void choose(tarnovel::Screen* s, const QString& option) {
    auto* o = s->control<QRadioButton>(option);
    QVERIFY2(o, qPrintable("no option " + option));
    o->click();
}

// A treatment screen's measurement fields by container option, in screen order.
inline const QHash<QString, QStringList>& containerFields() {
    static const QHash<QString, QStringList> fields{
        {"aquarium", {"wide_ich", "longg_ich", "high_ich"}},
        {"qpond", {"wide1_ich", "longg1_ich", "high1_ich"}},
        {"cpond", {"radius_ich", "deep_ich"}},
    };
    return fields;
}

// All eight, in the order a press reads them.
inline const QStringList& measurementFields() {
    static const QStringList fields{"wide_ich",   "longg_ich", "high_ich",   "wide1_ich",
                                    "longg1_ich", "high1_ich", "radius_ich", "deep_ich"};
    return fields;
}

// Chooses a container and types its measurements.
inline void enter(tarnovel::Screen* s, const QString& container, const QStringList& values) {
    choose(s, container);
    for (int i = 0; i < values.size(); ++i)
        type(s, containerFields()[container][i], values[i]);
}

inline void press(tarnovel::Screen* s, const QString& button) {
    auto* b = s->control<QAbstractButton>(button);
    QVERIFY2(b, qPrintable("no button " + button));
    b->click();
}

// Records the boxes a press raises and answers each with the given button.
class BoxWatcher {
public:
    explicit BoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Retry)
        : answer_(answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            titles_ << box->windowTitle();
            names_ << box->objectName();
            texts_ << box->text();
            if (QAbstractButton* b = box->button(answer_))
                b->click();
            else
                box->close();
        });
        timer_.start(10);
    }

    int count() const { return titles_.size(); }
    QStringList titles() const { return titles_; }
    QStringList names() const { return names_; }
    QStringList texts() const { return texts_; }

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
    QStringList titles_, names_, texts_;
};

} // namespace screentest
