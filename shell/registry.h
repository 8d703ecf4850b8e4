#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarnovel {

class Screen;

// Form name -> how to build it, and the one open instance of each form.
class ScreenRegistry {
public:
    using Factory = std::function<Screen*()>;

    static ScreenRegistry& instance();

    void add(const QString& form, Factory factory);
    bool contains(const QString& form) const { return factories_.contains(form); }
    QStringList forms() const { return order_; }

    // The open instance, or nullptr.
    Screen* find(const QString& form) const;
    // The open instance, or a new one built from its design (not yet shown).
    Screen* obtain(const QString& form);

private:
    QHash<QString, Factory> factories_;
    QStringList order_;
    QHash<QString, QPointer<Screen>> open_;
};

} // namespace tarnovel
