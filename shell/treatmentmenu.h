#pragma once

class QMainWindow;
class QMenu;

namespace tarnovel {

// The window's menu "การรักษา" (mnuTreatment): the one it has, or a new one
// after the File menu. Every item of the treatment tools goes into this one
// menu, whoever adds it: the plan on a treatment screen, the tanks and the
// log on every treatment screen and the home menu.
QMenu* treatmentMenu(QMainWindow* window);

} // namespace tarnovel
