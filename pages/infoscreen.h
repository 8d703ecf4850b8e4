#pragma once

#include "screen.h"

namespace tarnovel {

// What one reading page has of its own.
struct PageDefinition {
    ScreenSpec spec;
};

// A reading page: a title, a picture and fixed text.
class InfoScreen : public Screen {
    Q_OBJECT
public:
    explicit InfoScreen(const PageDefinition& def);
};

} // namespace tarnovel
