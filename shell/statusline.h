#pragma once

#include <QLabel>

class QMenuBar;

namespace tarnovel {

// One line in the free room of a window's menu bar telling what the last
// Copy result, Save as PDF or Print did. The menus, the client and the
// window's size stay as they are: the line is as tall as the bar and never
// wider than the room the menus leave; a longer text is shortened in the
// middle, whole in its tooltip. A screen reader hears each new text as a
// notification. The next click or key in the window clears it.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QMenuBar* bar);

    // Shows and announces text; more (a file's folder) goes to the tooltip
    // and the accessible description.
    void tell(const QString& text, const QString& more = {});
    void clear();
    // What was told, whole; empty when cleared.
    QString told() const { return told_; }
    QString more() const { return more_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int room() const;
    void fitWidth(int width);

    QMenuBar* bar_;
    QString told_;
    QString more_;
};

} // namespace tarnovel
