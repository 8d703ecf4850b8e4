#pragma once

class QMainWindow;
class QMenu;

namespace tarnovel {

// The screen's menu "การรักษา" (mnuTreatment): the one it has, or a new one
// after the File menu. Every item of the treatment tools goes into this one
// menu, whoever adds it.
QMenu* treatmentMenu(QMainWindow* window);

} // namespace tarnovel
