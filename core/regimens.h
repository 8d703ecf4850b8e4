#pragma once

#include "core/regimen.h"

#include <span>

// Every regimen of every treatment screen, named by screen and drug option.
// The figures are the screens' own and never change; the courses are read
// from each screen's advice text.
namespace tarnovel::regimens {

namespace ich {
extern const Regimen formalin, mala, mala_forma;
}
namespace in_pa1 {
extern const Regimen formalin, sodium;
}
namespace hebrakang {
extern const Regimen formalin;
}
namespace blood {
extern const Regimen formalin, sodium;
}
namespace pingsai {
extern const Regimen formalin, dipterex;
}
namespace mucus {
extern const Regimen formalin, kmno, sodium;
}
namespace cyst {
extern const Regimen formalin;
}
namespace hebpla {
extern const Regimen kmno, dipterex;
}
namespace madpla {
extern const Regimen dipterex;
}
namespace nonsamor {
extern const Regimen dipterex;
}
namespace hith {
extern const Regimen fura, metro, dime;
}
namespace toadan {
extern const Regimen forma, kmno, acri;
}
namespace wound {
extern const Regimen nitrofu, oxytetra, chlotetra;
}
namespace finrot {
extern const Regimen nitrofu, nifu, chlotetra;
}
namespace stomach {
extern const Regimen oxytetra;
}

// All of them, screen by screen.
std::span<const Regimen* const> all();

// The regimen of a screen's drug option; nullptr when there is none.
const Regimen* find(std::string_view screen, std::string_view option);

} // namespace tarnovel::regimens
