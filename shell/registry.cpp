/*
 * Maps form names to factories in first-added order and keeps at most one live screen per form,
 * built on demand by obtain().
 */
#include "shell/registry.h"

#include "shell/screen.h"

namespace tarnovel {

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

// Adding a form again replaces its factory but keeps its first place in forms().
void ScreenRegistry::add(const QString& form, Factory factory) {
    if (!factories_.contains(form))
        order_ << form;
    factories_.insert(form, factory);
}

Screen* ScreenRegistry::find(const QString& form) const {
    Screen* s = open_.value(form);
    // A closed screen waits for deletion; it is as good as gone.
    return s && !s->isClosed() ? s : nullptr;
}

Screen* ScreenRegistry::obtain(const QString& form) {
    if (Screen* s = find(form))
        return s;
    const auto it = factories_.constFind(form);
    if (it == factories_.constEnd())
        return nullptr;
    // The new screen takes the place of any closed one; open_ holds QPointers, which read as null
    // once a screen is deleted.
    Screen* s = (*it)();
    open_.insert(form, s);
    return s;
}

} // namespace tarnovel
